#pragma once
// The about box and the author box: a picture and a few lines, closed by a
// click or Escape. Both are shown modally.
#include <QDialog>
#include <functional>

namespace zd {

// The about box's picture; a click on it plays the sound instead of closing.
class Taboutplaatje : public QWidget {
    Q_OBJECT
public:
    explicit Taboutplaatje(QWidget* parent = nullptr);
signals:
    void geklikt();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

class TAboutdlg : public QDialog {
    Q_OBJECT
public:
    // geluid plays a short sound; the default is the system beep.
    explicit TAboutdlg(QWidget* parent = nullptr, std::function<void()> geluid = {});
    Taboutplaatje* Image1() const { return plaatje_; }
    void FormActivate();
    void Image1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void speel();

    std::function<void()> geluid_;
    Taboutplaatje* plaatje_ = nullptr;
};

class Tauteurdlg : public QDialog {
    Q_OBJECT
public:
    explicit Tauteurdlg(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent*) override;
};

} // namespace zd
