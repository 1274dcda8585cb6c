#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>
#include <ostream>
#include <vector>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class CDialog;
class CPictureCtrl;
class CTableDlg;

// The number of the picture that PictureName calls name; 0 if none.
int PictureNumberNamed(const QString& name);

// Reads a table window through its widgets and plays on it through real
// mouse events, as a player would.
class TableDriver {
public:
    explicit TableDriver(CTableDlg& table) : m_table(table) {}

    CPictureCtrl* Place(int control) const;
    // The picture a place shows, told by its pixels: the number it was
    // rendered from, 0 for none, -1 for a picture that is none of ours.
    int NumberIn(int control) const;
    // The accessible name, through Qt's accessibility interface.
    QString NameOf(int control) const;
    QString TextOf(int control) const;
    bool Enabled(int control) const;

    // Player's place k, 0..5.
    void ClickPlace(int k);
    void DoubleClickPlace(int k);
    void ClickButton(int control);
    void ChooseMenu(const QString& menu, const QString& item);

    // Every place, counter, the hint and the buttons, as one text.
    QString Snapshot() const;

private:
    CTableDlg& m_table;
};

// Closes every message box as a player would, by a click on its OK button,
// and keeps what each box showed.
class BoxCloser {
public:
    struct Box {
        QString text;
        QString caption;
        int buttons;
        QMessageBox::Icon icon;
        QWidget* owner;
        bool ownerVisible;  // was the owner still on screen under the box
    };

    BoxCloser();
    const std::vector<Box>& Boxes() const { return m_boxes; }
    std::vector<QString> Texts() const;

private:
    void CloseOpenBox();

    QTimer m_timer;
    std::vector<Box> m_boxes;
};

// Runs dialog modally and calls script once the window is on screen;
// returns the result of the run. Should script leave the window open, it
// is ended with -1, so a failing test does not hang.
int RunModal(CDialog& dialog, const std::function<void()>& script);
