// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into the real program by Qt's generic plugin mechanism
// (QT_QPA_GENERIC_PLUGINS=tarvoprobe): once the table window is up, prints
// its menu titles and labels, chooses Help > Rules, prints the message and
// closes its box by its button, then closes the window as Escape would.
// Each line is "kind: text", for a test to read.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void Print(const char* kind, const QString& text) {
    std::printf("%s: %s\n", kind, text.toUtf8().replace('\n', "\\n").constData());
    std::fflush(stdout);
}

class TextProbe : public QObject {
public:
    TextProbe() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &TextProbe::Look);
        timer->start(20);
    }

private:
    void Look() {
        QWidget* front = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            Print("message", box->text());
            for (QAbstractButton* button : box->buttons())
                Print("button", button->text());
            box->buttons().front()->click();
            m_answered = true;
            return;
        }
        auto* table = qobject_cast<QDialog*>(front);
        if (!table || !table->isVisible() || !table->findChild<QMenuBar*>()) return;
        if (m_answered) {
            deleteLater();
            table->reject();
            return;
        }
        if (m_asked) return;
        m_asked = true;
        Print("title", table->windowTitle());
        const QList<QAction*> titles = table->findChild<QMenuBar*>()->actions();
        for (const QAction* title : titles) {
            Print("menu", title->text());
            for (const QAction* item : title->menu()->actions())
                Print("item", item->text());
        }
        for (const QLabel* label : table->findChildren<QLabel*>())
            Print("label", label->text());
        // Help > Rules, whose box opens inside this call.
        QTimer::singleShot(0, titles.back()->menu()->actions().front(), &QAction::trigger);
    }

    bool m_asked = false;
    bool m_answered = false;
};

class TextProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return key == QLatin1String("tarvoprobe") ? new TextProbe : nullptr;
    }
};

}  // namespace

#include "text_probe.moc"
