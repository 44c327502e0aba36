#pragma once
#include <QDialog>

namespace zd {

// The title screen: borderless and maximised, closed by any key or mouse press.
class Ttiteldlg : public QDialog {
    Q_OBJECT
public:
    explicit Ttiteldlg(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

} // namespace zd
