#pragma once
// The picture tracing window: a bitmap stretched to the window's width, the
// nodes marked with crosses, a left click makes a node and a right click
// removes one. Opened modally by the main window (UserDialogs::exec); every
// opening asks for a picture again.
#include "edit/editstate.h"
#include "model/model.h"
#include "view/viewstate.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>

class QAction;

namespace zd {

class UserDialogs;

struct PlaatjeHooks {
    std::function<void()> backup;             // the window's undo hook, before a click changes the truss
    std::function<void(int X, int Y)> drukpunt; // the main drawing's last press point
};

// The image surface: keeps what was drawn on it until it is cleared.
class Tbeeld : public QWidget {
    Q_OBJECT
public:
    explicit Tbeeld(QWidget* parent = nullptr);
    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }
    // Fills the whole surface with white.
    void wis();

signals:
    void ingedrukt(Qt::MouseButton button, int X, int Y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage surface_;
};

class Tplaatjedlg : public QDialog {
    Q_OBJECT
public:
    Tplaatjedlg(Model& m, ViewState& v, EditState& e, UserDialogs& ui, PlaatjeHooks hooks,
                QWidget* parent = nullptr);

    Tbeeld* Image1() const { return image_; }
    // Size of the picture as last drawn (0 x 0 when none).
    int plaatjebreedte() const { return pw_; }
    int plaatjehoogte() const { return ph_; }

    void FormActivate();
    void Plaatjeinlezen1Click();
    void scherper1Click();
    void Afsluiten1Click();
    void Image1MouseDown(Qt::MouseButton button, int X, int Y);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Two lines in exclusive-or mode: drawing it twice removes it.
    void kruis(int cx, int cy);
    int buitenbreedte() const;

    Model& m_;
    ViewState& v_;
    EditState& e_;
    UserDialogs& ui_;
    PlaatjeHooks hooks_;
    Tbeeld* image_ = nullptr;
    int pw_ = 0;
    int ph_ = 0;
};

} // namespace zd
