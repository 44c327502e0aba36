#pragma once
// Keeps dialogs readable on any desktop: every dialog opens wide enough for
// its title, with its title bar on the screen. A window placed before the
// window manager has told its frame size can end up with the title bar
// above the screen edge; the watch moves it down once the frame is known.
#include <QObject>

class QWidget;

namespace zd {

// Width a window needs for its title in the title bar. The window manager's
// title font is not known to the program: estimated from the application's
// font in bold, plus room for the icon and the buttons.
int titelbreedte(const QWidget& venster);

// Installed on the application once (by the main window); watches the
// showing and moving of every top-level dialog.
class Vensterwacht : public QObject {
public:
    explicit Vensterwacht(QObject* parent = nullptr);
    ~Vensterwacht() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace zd
