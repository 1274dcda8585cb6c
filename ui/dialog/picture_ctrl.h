#pragma once

// CPictureCtrl: a picture place of a dialog. It shows a pixmap (tagged
// with its device pixel ratio) inside its borders, tells its accessible
// name, and, with the notify style, reports single clicks: the second
// click of a double click is not a click.

#include <QLabel>

class CPictureCtrl : public QLabel {
    Q_OBJECT

public:
    // styles: res::style flags; the borders are drawn from them.
    CPictureCtrl(unsigned styles, QWidget* parent);

    // The width of the borders on each side.
    int BorderWidth() const { return m_borderWidth; }
    // The place shows pixmap (a null pixmap shows nothing) and is named name.
    void ShowPixmap(const QPixmap& pixmap, const QString& name);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    unsigned m_styles;
    int m_borderWidth;
    bool m_pressed = false;
};
