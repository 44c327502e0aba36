/*
 * Builds the help viewer, a read-only monospaced text view under a menu bar, together with its
 * modeless find dialog. Each time the viewer is shown, it reads the file named by the helpbestand
 * callback, decodes it and fits the window to the screen. Move and Resize events refit the window
 * whenever the frame size changes. The find dialog's zoeken signal, its button and F3 all lead to
 * FindDialog1Find, which selects the next match after the current selection. Key presses in the
 * text view pass through the event filter, so Escape and F3 reach FormKeyDown first.
 */
#include "auxiliary/helpdlg.h"

#include "ui/userdialogs.h"

#include <QFile>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace zd {

Tzoekdlg::Tzoekdlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zoeken"));
    // Non-modal, so the help text stays scrollable and selectable while the search box is open.
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    woord_ = new QLineEdit(this);
    woord_->setMinimumWidth(200);
    zoek_ = new QPushButton(QStringLiteral("Zoek"), this);
    // As the default button, Enter in the word field clicks Zoek, which emits zoeken.
    zoek_->setDefault(true);
    layout->addWidget(woord_);
    layout->addWidget(zoek_);
    // The button only re-emits the signal; the owning Thelpdlg decides what a search does.
    connect(zoek_, &QPushButton::clicked, this, &Tzoekdlg::zoeken);
}

QString Tzoekdlg::zoekwoord() const
{
    return woord_->text();
}

void Tzoekdlg::keyPressEvent(QKeyEvent* e)
{
    // F3 emits the same signal as the button, so repeated presses move on from the last selected
    // hit.
    if (e->key() == Qt::Key_F3) {
        emit zoeken();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tzoekdlg::setZoekwoord(const QString& w)
{
    woord_->setText(w);
}

Thelpdlg::Thelpdlg(UserDialogs& ui, std::function<QString()> helpbestand, QWidget* parent)
    : QDialog(parent), ui_(ui), helpbestand_(std::move(helpbestand))
{
    setWindowTitle(QStringLiteral("Toelichting"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    connect(bar->addAction(QStringLiteral("&Exit")), &QAction::triggered, this, &Thelpdlg::Exit1Click);
    connect(bar->addAction(QStringLiteral("&Zoek")), &QAction::triggered, this, &Thelpdlg::Zoek1Click);

    tekst_ = new QPlainTextEdit(this);
    tekst_->setReadOnly(true);
    tekst_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tekst_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    tekst_->setFont(f);
    // The filter lets FormKeyDown handle Escape and F3 even while the text view has the focus.
    tekst_->installEventFilter(this);
    layout->addWidget(tekst_);
    resize(640, 480);

    // A child of the viewer, so it is destroyed with it, and hideEvent hides it along with the
    // viewer.
    zoekdlg_ = new Tzoekdlg(this);
    connect(zoekdlg_, &Tzoekdlg::zoeken, this, &Thelpdlg::FindDialog1Find);
}

void Thelpdlg::showEvent(QShowEvent* e)
{
    // The text and the fitted size are set before the base class shows the window, at every
    // opening.
    FormActivate();
    QDialog::showEvent(e);
}

void Thelpdlg::hideEvent(QHideEvent* e)
{
    zoekdlg_->hide();
    QDialog::hideEvent(e);
}

void Thelpdlg::FormActivate()
{
    const QString naam = helpbestand_ ? helpbestand_() : QString();
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly)) {
        ui_.error(QStringLiteral("Het helpbestand kan niet worden geopend:\n%1\n\n%2").arg(naam, f.errorString()));
    } else {
        const QByteArray inhoud = f.readAll();
        // Older help files are in a Windows code page rather than UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // A strict UTF-8 decode comes first. Latin-1 maps every byte to one character, so the
        // fallback cannot fail.
        QString tekst = utf8(inhoud);
        if (utf8.hasError())
            tekst = QString::fromLatin1(inhoud);
        // CRLF becomes LF, so each line ends in a single break.
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        tekst_->setPlainText(tekst);
    }
    // The window is fitted even when the file could not be opened.
    pasOpScherm();
}

void Thelpdlg::pasOpScherm()
{
    // Centred, at the top of the screen and as high as it, title bar and
    // frame included: move() places the frame, resize() the client area.
    // Before the window manager has framed the window its frame is not
    // known; the fit is made again once it is (see event()).
    if (const QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
        const QRect f = frameGeometry(), c = geometry();
        // These are the frame thicknesses per side, the difference between the frame and client
        // rectangles. For example, a 30-pixel title bar and 4-pixel borders give (4, 30, 4, 4).
        rand_ = QMargins(c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom());
        const int randb = rand_.left() + rand_.right();
        const int randh = rand_.top() + rand_.bottom();
        // The current client width is kept, but capped at the screen width minus the side borders
        // and never below 1. Example: a 1920-wide screen, borders 4+4 and width 640 give b = 640.
        const int b = std::max(1, std::min(width(), g.width() - randb));
        // Example: 1040 available with top and bottom margins of 30 and 4 gives a client 1006
        // high, so the whole frame fills the height.
        resize(b, std::max(1, g.height() - randh));
        // x centres the framed width, (1920 - 640 - 8) / 2 = 636. y is the top of the available
        // area, where the frame's top edge goes.
        move(g.left() + (g.width() - b - randb) / 2, g.top());
    }
}

bool Thelpdlg::event(QEvent* e)
{
    // The base class runs first, so the geometry read below already reflects this move or resize.
    const bool r = QDialog::event(e);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible()) {
        const QRect f = frameGeometry(), c = geometry();
        const QMargins nu(c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom());
        // A refit happens only when the margins differ from the ones the last fit used. That fit
        // stores the current margins, so its own move and resize do not trigger another fit.
        if (nu != rand_)
            pasOpScherm();
    }
    return r;
}

void Thelpdlg::Exit1Click()
{
    // reject() hides the dialog, and hideEvent then closes the find box as well.
    reject();
}

void Thelpdlg::Zoek1Click()
{
    // The box is placed near the top-left corner each time. raise and activateWindow bring it to
    // the front with focus even if it is already open.
    zoekdlg_->move(5, 5);
    zoekdlg_->show();
    zoekdlg_->raise();
    zoekdlg_->activateWindow();
}

void Thelpdlg::FindDialog1Find()
{
    const QString woord = zoekdlg_->zoekwoord();
    const QTextCursor huidig = tekst_->textCursor();
    // The caret alone does not count: without a selection the search starts
    // at the beginning.
    const int start = huidig.hasSelection() ? huidig.selectionEnd() : 0;
    // The search is case-sensitive and starts at the selection's end; an empty word counts as not
    // found. Example: with "kracht" selected at 100..106, the search starts at 106 and finds the
    // next occurrence.
    const int pos = woord.isEmpty() ? -1 : tekst_->toPlainText().indexOf(woord, start, Qt::CaseSensitive);
    if (pos < 0) {
        ui_.information(QStringLiteral("Zoekwoord \n") + woord + QStringLiteral("\n") + QStringLiteral("niet gevonden."));
        return;
    }
    // The focus goes to the view first, so the selection shows as active.
    tekst_->setFocus();
    QTextCursor c(tekst_->document());
    c.setPosition(pos);
    // The anchor sits at the match start and the cursor after it, so the match is selected and the
    // next search begins past it.
    c.setPosition(pos + static_cast<int>(woord.size()), QTextCursor::KeepAnchor);
    tekst_->setTextCursor(c);
}

bool Thelpdlg::FormKeyDown(int key)
{
    // Returns true when the key is used, so callers skip the default handling.
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_F3) {
        FindDialog1Find();
        return true;
    }
    return false;
}

void Thelpdlg::keyPressEvent(QKeyEvent* e)
{
    if (!FormKeyDown(e->key()))
        QDialog::keyPressEvent(e);
}

bool Thelpdlg::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses in the text view are checked; returning true keeps a used key from the
    // view.
    if (o == tekst_ && e->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return QDialog::eventFilter(o, e);
}

} // namespace zd
