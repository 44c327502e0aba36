// A seeded run of random mouse, key, menu and dialog actions on the main
// window, with the model's invariants checked after every action. Every
// menu entry is found by walking the menus at run time, so entries added
// later are exercised too. On a failure the seed and the shortest failing
// action list found are printed.
//
//   ZD_ACTIES=20000 ZD_ZAAD=7 test_app --gtest_filter='RandomActions.*'
// runs a longer series with another seed.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "model/model.h"
#include "ui/userdialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace zd;

namespace {

// Small deterministic generator: the same seed gives the same actions on
// every standard library.
class Toeval {
public:
    // Only raw mt19937_64 output is used, because its sequence is fixed by the standard while std
    // distributions may differ between libraries.
    explicit Toeval(std::uint64_t zaad) : rng_(zaad) {}
    // Keeps the low 32 bits of each 64-bit draw.
    std::uint32_t operator()() { return static_cast<std::uint32_t>(rng_()); }
    // Gives 0..n-1 by modulo; for n <= 0 it returns 0 without drawing, so the sequence does not
    // advance.
    int onder(int n) { return n <= 0 ? 0 : static_cast<int>((*this)() % static_cast<std::uint32_t>(n)); }
    // Inclusive range: tussen(-20, 820) draws from 841 values.
    int tussen(int a, int b) { return a + onder(b - a + 1); }
    // True for roughly `procent` out of 100 draws.
    bool kans(int procent) { return onder(100) < procent; }
    // The vector must not be empty.
    template <class T>
    const T& kies(const std::vector<T>& v) { return v[static_cast<std::size_t>(onder(static_cast<int>(v.size())))]; }

private:
    std::mt19937_64 rng_;
};

// The bit order modifierSet uses: bit 0 is Shift, bit 3 is Meta.
const Qt::KeyboardModifier kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};

// Turns 0..15 into a modifier set; for example 5 (bits 0 and 2) gives Shift+Alt.
Qt::KeyboardModifiers modifierSet(int bits)
{
    Qt::KeyboardModifiers m;
    for (int i = 0; i < 4; ++i)
        if (bits & (1 << i))
            m |= kModifiers[i];
    return m;
}

// Prefix for reports, such as "Ctrl+Alt+"; Keypad is included so zoom keys read apart.
std::string modifierTekst(Qt::KeyboardModifiers m)
{
    std::string t;
    for (auto [mod, naam] : {std::pair{Qt::ShiftModifier, "Shift"}, {Qt::ControlModifier, "Ctrl"},
                             {Qt::AltModifier, "Alt"}, {Qt::MetaModifier, "Meta"}, {Qt::KeypadModifier, "Keypad"}})
        if (m & mod)
            t += std::string(naam) + "+";
    return t;
}

// A point on the drawing: a pixel, or the pixel of node `knoop` plus an
// offset when that node is on the screen at the time of the action.
struct Punt {
    // For a node point, x and y are offset seeds: pixel() adds x % 7 - 3 and y % 7 - 3, so -3..3.
    int x = 0, y = 0;
    // 0 means a plain pixel.
    int knoop = 0;
};

struct Actie {
    // Muis presses, moves with the button held, then releases; Beweeg moves with no button; Toets
    // presses and releases a key; Menu triggers an entry.
    enum Soort { Muis, Beweeg, Toets, Menu } soort = Muis;
    Qt::MouseButton knop = Qt::LeftButton;
    Qt::KeyboardModifiers mods;
    std::vector<Punt> punten;   // press, moves..., release
    int toets = 0;
    std::uint32_t menukeuze = 0;   // which entry of the menus as they stand then
    // Filled in by voerUit through a const reference, hence mutable.
    mutable std::string menu;      // the path of the entry it turned out to be
    std::uint64_t antwoordzaad = 0;   // seeds the answers to dialogs during this action
};

// One-line report text; the menu path shows only after the action has run.
std::string beschrijf(const Actie& a)
{
    std::ostringstream s;
    const auto punt = [&](const Punt& p) {
        s << "(" << p.x << "," << p.y;
        if (p.knoop)
            s << " near node " << p.knoop;
        s << ")";
    };
    switch (a.soort) {
    case Actie::Muis:
    case Actie::Beweeg:
        s << (a.soort == Actie::Muis ? "mouse " : "move ") << modifierTekst(a.mods)
          << (a.knop == Qt::LeftButton ? "left" : a.knop == Qt::RightButton ? "right" : a.knop == Qt::MiddleButton ? "middle" : "none");
        for (const Punt& p : a.punten) {
            s << " ";
            punt(p);
        }
        break;
    case Actie::Toets:
        s << "key " << modifierTekst(a.mods) << QKeySequence(a.toets).toString().toStdString();
        break;
    case Actie::Menu:
        s << "menu " << a.menu;
        break;
    }
    s << " [answers " << a.antwoordzaad << "]";
    return s.str();
}

// Files the dialogs may name: trusses written during the run, a damaged one,
// a read-only one, a folder, a link, endless input, nothing at all.
const std::vector<QString> kOpenen = {QStringLiteral("voorbeeld.trm"), QStringLiteral("a.trm"), QStringLiteral("b.trm"),
                                      QStringLiteral("deel.trm"), QStringLiteral("kapot.trm"),
                                      QStringLiteral("alleenlezen.trm"), QStringLiteral("map"),
                                      QStringLiteral("link.trm"), QStringLiteral("bestaat-niet.trm"),
                                      QStringLiteral("/dev/zero"), QStringLiteral("plaatje.bmp")};
// Save targets include a read-only file, a folder, a link and a path in a folder that is not
// there.
const std::vector<QString> kOpslaan = {QStringLiteral("a.trm"), QStringLiteral("b.trm"), QStringLiteral("deel.trm"),
                                       QStringLiteral("alleenlezen.trm"), QStringLiteral("map"),
                                       QStringLiteral("link.trm"), QStringLiteral("geen-map/x.trm")};
// Typed or returned inputs: zero, negatives, fractions, huge and overlong numbers, text, empty,
// and a comma decimal.
const std::vector<QString> kInvoer = {QStringLiteral("0"),  QStringLiteral("1"),     QStringLiteral("2"),
                                      QStringLiteral("3"),  QStringLiteral("5"),     QStringLiteral("12"),
                                      QStringLiteral("45"), QStringLiteral("-90"),   QStringLiteral("100"),
                                      QStringLiteral("101"), QStringLiteral("2.5"),  QStringLiteral("-0.001"),
                                      QStringLiteral("1e308"), QStringLiteral("abc"), QStringLiteral(""),
                                      QStringLiteral("3,5"), QStringLiteral("99999999999999999999")};

// Answers every question at random, from a generator reseeded per action,
// and drives modal dialogs like an impatient user: a few clicks, texts and
// keys, then Ok, Cancel, Escape or nothing.
class ToevalDialogs final : public UserDialogs {
public:
    // Reseeded before every action, so an action's answers do not depend on which actions came
    // before it; this keeps shortened lists reproducible.
    void zaai(std::uint64_t zaad) { t_ = Toeval(zaad); }
    // Dialogs open through exec, innermost last; the watchdog treats any other modal window as
    // blocking.
    std::vector<QWidget*> getoond;   // the dialogs this class has open

    // Messages need no answer and are dropped.
    void warning(const QString&) override {}
    void information(const QString&) override {}
    void error(const QString&) override {}
    bool confirm(const QString&, Buttons) override { return t_.kans(50); }
    SaveAnswer askSave(const QString&) override
    {
        return t_.kies(std::vector<SaveAnswer>{SaveAnswer::Save, SaveAnswer::DontSave, SaveAnswer::Cancel});
    }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override
    {
        // In one case out of four the default text is kept.
        return t_.kans(25) ? defaultText : t_.kies(kInvoer);
    }
    std::optional<QString> openFileName(const QString&, const QString&) override
    {
        // In one case out of four the file dialog is cancelled.
        if (t_.kans(25))
            return std::nullopt;
        return QDir::current().filePath(t_.kies(kOpenen));
    }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override
    {
        if (t_.kans(25))
            return std::nullopt;
        return QDir::current().filePath(t_.kies(kOpslaan));
    }
    // Printing goes to a PDF file in the working folder, never to a printer.
    bool printDialog(QPrinter& printer, PrintOptie* optie) override
    {
        // Half the time the print is declined; otherwise output goes to the PDF.
        if (!t_.kans(50))
            return false;
        naarBestand(printer, optie);
        return true;
    }
    void printPreview(QPrinter& printer, const std::function<void(QPrinter*)>& tekenen, PrintOptie* optie) override
    {
        if (!t_.kans(50))
            return;
        naarBestand(printer, optie);
        // Draws after the PDF output is set, so the preview's drawing code runs once.
        tekenen(&printer);
    }
    // Shows the dialog modelessly and works it from here, so no nested event loop starts. A third
    // level of nesting is refused.
    int exec(QDialog& d) override
    {
        // Dialogs opened from dialogs are answered, but not ever deeper.
        if (getoond.size() >= 2)
            return QDialog::Rejected;
        getoond.push_back(&d);
        // Preset so that a dialog closed without accepting reports Rejected.
        d.setResult(QDialog::Rejected);
        d.show();
        // Between 0 and 6 random operations, stopping once the dialog closes itself.
        for (int stap = t_.onder(7); stap > 0 && d.isVisible(); --stap)
            bedien(d);
        int resultaat = QDialog::Rejected;
        if (d.isVisible()) {
            // 0 tries OK, 1 tries Cancel, 2 presses Escape, and 3 does nothing; the buttons are
            // found by these object names.
            const int keuze = t_.onder(4);
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("okbtn"));
            auto* cancel = d.findChild<QPushButton*>(QStringLiteral("cancelbtn"));
            if (keuze == 0 && ok && ok->isEnabled())
                ok->click();
            else if (keuze == 1 && cancel && cancel->isEnabled())
                cancel->click();
            else if (keuze == 2)
                QTest::keyClick(&d, Qt::Key_Escape);
            // If the dialog is still open, the result is a coin toss; otherwise it is whatever the
            // closing set.
            resultaat = d.isVisible() ? (t_.kans(50) ? QDialog::Accepted : QDialog::Rejected) : d.result();
        } else {
            resultaat = d.result();
        }
        d.hide();
        getoond.pop_back();
        return resultaat;
    }

private:
    // Sends the printer to afdruk.pdf in the working folder and sets the print option on or off at
    // random.
    void naarBestand(QPrinter& printer, PrintOptie* optie)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::current().filePath(QStringLiteral("afdruk.pdf")));
        if (optie)
            optie->aan = t_.kans(50);
    }
    // One random operation on a dialog: a key, a click, typing, or a spin value.
    void bedien(QDialog& d)
    {
        std::vector<QWidget*> widgets;
        for (QWidget* w : d.findChildren<QWidget*>())
            if (w->isVisibleTo(&d) && w->isEnabled() && w->window() == &d)
                widgets.push_back(w);
        // With no usable widget, or 15% of the time, a key with random modifiers goes to the
        // dialog itself.
        if (widgets.empty() || t_.kans(15)) {
            static const std::vector<int> toetsen = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1, Qt::Key_F6,
                                                     Qt::Key_Up,     Qt::Key_Down,   Qt::Key_1,  Qt::Key_Delete};
            QTest::keyClick(&d, static_cast<Qt::Key>(t_.kies(toetsen)), modifierSet(t_.onder(16)));
            return;
        }
        QWidget* w = t_.kies(widgets);
        if (auto* knop = qobject_cast<QAbstractButton*>(w)) {
            knop->click();
        } else if (auto* regel = qobject_cast<QLineEdit*>(w)) {
            // Selecting all first makes the typed text replace the old text.
            regel->selectAll();
            QTest::keyClicks(regel, t_.kies(kInvoer));
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // 70% of values fall within 120 of the minimum, where counts such as node numbers
            // usually lie.
            spin->setValue(t_.kans(70) ? t_.tussen(spin->minimum(), std::min(spin->maximum(), spin->minimum() + 120))
                                       : t_.tussen(spin->minimum(), spin->maximum()));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            spin->selectAll();
            QTest::keyClicks(spin, t_.kies(kInvoer));
        } else if (w->width() > 0 && w->height() > 0) {
            // Pictures, tables and the like: a click somewhere on them.
            const Qt::MouseButton knop = t_.kans(70) ? Qt::LeftButton : Qt::RightButton;
            // A click at a random point inside the widget.
            QTest::mouseClick(w, knop, modifierSet(t_.onder(16)), QPoint(t_.onder(w->width()), t_.onder(w->height())));
        }
    }

    // Seed 0 until the first zaai.
    Toeval t_{0};
};

struct Menupunt {
    std::string pad;
    QAction* actie;
};

// Collects leaf entries depth first, with paths joined by "/". Every menu walked is recorded in
// gezien, so menupunten does not walk it again as a pop-up.
void verzamel(QMenu* menu, const std::string& pad, std::vector<Menupunt>& uit, std::vector<QMenu*>& gezien)
{
    gezien.push_back(menu);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const std::string naam = pad + "/" + a->text().toStdString();
        if (a->menu())
            verzamel(a->menu(), naam, uit, gezien);
        else
            uit.push_back({naam, a});
    }
}

// Every entry of the menu bar and of every pop-up menu of the window.
std::vector<Menupunt> menupunten(TForm1& form)
{
    std::vector<Menupunt> uit;
    std::vector<QMenu*> gezien;
    // Menu-bar entries come first; plain actions on the bar are kept too.
    for (QAction* a : form.menuBar()->actions()) {
        if (a->menu())
            verzamel(a->menu(), a->text().toStdString(), uit, gezien);
        else if (!a->isSeparator())
            uit.push_back({a->text().toStdString(), a});
    }
    // Remaining QMenu children are the pop-up menus, named by "popup " plus their object name.
    for (QMenu* menu : form.findChildren<QMenu*>())
        if (std::find(gezien.begin(), gezien.end(), menu) == gezien.end())
            verzamel(menu, "popup " + menu->objectName().toStdString(), uit, gezien);
    return uit;
}

// Returns the first broken rule or an empty text. The text before ':' names the kind of failure,
// which soortVan uses when shortening.
std::string invarianten(TForm1& form)
{
    const Model& m = form.model();
    std::ostringstream fout;
    // Checked first and returned at once, because the later loops index the arrays by these
    // counts.
    if (m.aantalknopen < 0 || m.aantalknopen > kSlots || m.aantalstaven < 0 || m.aantalstaven > kSlots) {
        fout << "counts: " << m.aantalknopen << " nodes, " << m.aantalstaven << " bars";
        return fout.str();
    }
    // A node counts only if its number is within 1..count and knoopInGebruik holds.
    const auto inGebruik = [&](int k) { return k >= 1 && k <= m.aantalknopen && knoopInGebruik(m, k); };
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Staaf& st = m.staaf[s];
        // A bar with both ends 0 is a free slot inside the table and is allowed.
        if (st.begin == 0 && st.eind == 0)
            continue;
        if (!inGebruik(st.begin) || !inGebruik(st.eind)) {
            fout << "bar end: bar " << s << " runs " << st.begin << "-" << st.eind << " with "
                 << m.aantalknopen << " nodes";
            return fout.str();
        }
    }
    // Slots past the count must be fully empty.
    for (int s = m.aantalstaven + 1; s <= kSlots; ++s)
        if (m.staaf[s].begin != 0 || m.staaf[s].eind != 0) {
            fout << "bar end: bar " << s << " beyond the " << m.aantalstaven << " counted";
            return fout.str();
        }
    for (int i = m.aantalknopen + 1; i <= kSlots; ++i)
        if (knoopInGebruik(m, i)) {
            fout << "node: node " << i << " beyond the " << m.aantalknopen << " counted";
            return fout.str();
        }
    for (auto [k, naam] : {std::pair{m.rolknoop, "roller"}, {m.scharnierknoop, "hinge"}})
        if (k != 0 && !inGebruik(k)) {
            fout << "support: " << naam << " on node " << k << " with " << m.aantalknopen << " nodes";
            return fout.str();
        }
    // Every slot is checked, used or not, so a NaN left in a free slot is caught too.
    for (int i = 1; i <= kSlots; ++i)
        for (double v : {m.knoop[i].x.value(), m.knoop[i].y.value(), m.last[i].h.value(), m.last[i].v.value(),
                         m.staafkracht[i].value()})
            if (!std::isfinite(v)) {
                fout << "not finite: slot " << i;
                return fout.str();
            }
    for (double v : {m.rolhoek.value(), m.schaal.value(), m.rolreactiex.value(), m.rolreactiey.value(),
                     m.scharnierreactiex.value(), m.scharnierreactiey.value(), form.view().vergroting.value()})
        if (!std::isfinite(v)) {
            fout << "not finite: angle, scale, zoom or a reaction";
            return fout.str();
        }
    // Zero or a negative zoom fails here.
    if (!(form.view().vergroting > 0.0))
        return "zoom: not positive";
    return {};
}

// One run from a fresh window in a fresh working folder.
class Sessie {
public:
    // Makes a temporary working folder holding every file that kOpenen and kOpslaan name, except
    // those a run creates. It then opens a window with a fixed 800 by 500 box, lists its menus and
    // starts the watchdog.
    Sessie()
    {
        oud_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QFile::copy(QStringLiteral(ZD_TEST_DATA_DIR "/voorbeeld.trm"), QStringLiteral("voorbeeld.trm"));
        // A copy of the example made read-only with mode 0444.
        QFile::copy(QStringLiteral("voorbeeld.trm"), QStringLiteral("alleenlezen.trm"));
        ::chmod("alleenlezen.trm", 0444);
        QFile kapot(QStringLiteral("kapot.trm"));
        if (kapot.open(QIODevice::WriteOnly))
            kapot.write(QByteArray("\x02\x00\x01\x00\x05\x00\x07\x00 too short", 19));
        kapot.close();
        QDir().mkdir(QStringLiteral("map"));
        // The link names a.trm, which does not exist until an action saves it.
        QFile::link(QStringLiteral("a.trm"), QStringLiteral("link.trm"));
        QImage plaatje(60, 40, QImage::Format_RGB32);
        plaatje.fill(Qt::darkCyan);
        // An image, not a truss.
        plaatje.save(QStringLiteral("plaatje.bmp"));

        form_ = std::make_unique<TForm1>(ui_);
        // Program data and recovery folders are kept inside the temporary folder.
        form_->setProgramDataDir(dir_.filePath(QStringLiteral("programma")));
        form_->setHerstelmap(dir_.filePath(QStringLiteral("herstel")));
        form_->setWindowState(Qt::WindowNoState);
        // Fixed size, so the pixel ranges of willekeurigPunt hug this box.
        form_->PaintBox1->setFixedSize(800, 500);
        form_->show();
        form_->FormActivate();
        menu_ = menupunten(*form_);

        // A window that shows a box or runs a menu without UserDialogs blocks
        // in an event loop of its own; close it and say so.
        waakhond_.setInterval(100);
        // Acts only while some code runs its own event loop (loop level above 0). It closes a
        // pop-up menu, and any modal window not opened through ToevalDialogs::exec, and records
        // why.
        QObject::connect(&waakhond_, &QTimer::timeout, [this] {
            if (QThread::currentThread()->loopLevel() == 0)
                return;
            if (QWidget* w = QApplication::activePopupWidget()) {
                blokkade_ = "a pop-up menu ran modally";
                w->close();
            }
            QWidget* w = QApplication::activeModalWidget();
            if (w && std::find(ui_.getoond.begin(), ui_.getoond.end(), w) == ui_.getoond.end()) {
                blokkade_ = "a window was shown modally outside UserDialogs: " + w->windowTitle().toStdString();
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        waakhond_.start();
    }
    ~Sessie()
    {
        waakhond_.stop();
        // The window goes first; stray top-level windows are closed after it.
        form_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        ::chmod(dir_.filePath(QStringLiteral("alleenlezen.trm")).toLocal8Bit().constData(), 0644);
        QDir::setCurrent(oud_);
    }
    const std::vector<Menupunt>& menu() const { return menu_; }

    // Runs one action; the text says what went wrong, empty when nothing.
    std::string voerUit(const Actie& a)
    {
        // The same answer seed makes the same dialog answers on every replay.
        ui_.zaai(a.antwoordzaad);
        blokkade_.clear();
        try {
            switch (a.soort) {
            case Actie::Muis:
            case Actie::Beweeg:
                muis(a);
                break;
            case Actie::Toets: {
                // Press and release are sent straight to the window, without focus handling.
                QKeyEvent druk(QEvent::KeyPress, a.toets, a.mods);
                QCoreApplication::sendEvent(form_.get(), &druk);
                QKeyEvent los(QEvent::KeyRelease, a.toets, a.mods);
                QCoreApplication::sendEvent(form_.get(), &los);
                break;
            }
            case Actie::Menu: {
                // Walked anew each time: entries come and go (recent files).
                const std::vector<Menupunt> punten = menupunten(*form_);
                // Taken modulo the current count, so the same number may name another entry once
                // the list changes; the path is recorded for the report.
                const Menupunt& p = punten[a.menukeuze % punten.size()];
                a.menu = p.pad;
                p.actie->trigger();
                break;
            }
            }
            // Delivers posted events before the checks.
            QCoreApplication::processEvents();
        } catch (const std::exception& e) {
            // Failure kind "exception".
            return std::string("exception: ") + e.what();
        }
        // Pop-up menus opened by a right click are dismissed, as a click
        // elsewhere would; a closed window is opened again.
        while (QWidget* w = QApplication::activePopupWidget())
            w->close();
        // A window closed by an action is shown again, so later actions still reach it.
        if (!form_->isVisible())
            form_->show();
        // Blocking is reported before the invariants are checked.
        if (!blokkade_.empty())
            return "blocking: " + blokkade_;
        return invarianten(*form_);
    }

private:
    // Mirrors the drawing's model-to-screen mapping. At zoom 1, no pan and height 499, node (100,
    // 100) with seeds (5, 0) gives (100 + 2, 399 - 3) = (102, 396). An absent or far-off node
    // falls back to the raw x, y.
    QPoint pixel(const Punt& p) const
    {
        const Model& m = form_->model();
        if (p.knoop >= 1 && p.knoop <= m.aantalknopen && knoopInGebruik(m, p.knoop)) {
            const ViewState& v = form_->view();
            const double X = std::nearbyint(v.vergroting * m.knoop[p.knoop].x) + v.verschuivingx;
            const double Y = v.verschuivingy + v.tekenhoogte - std::nearbyint(v.vergroting * m.knoop[p.knoop].y);
            if (std::fabs(X) < 1e6 && std::fabs(Y) < 1e6)
                return {static_cast<int>(X) + p.x % 7 - 3, static_cast<int>(Y) + p.y % 7 - 3};
        }
        return {p.x, p.y};
    }
    void stuur(QEvent::Type type, QPoint pos, Qt::MouseButton knop, Qt::MouseButtons knoppen, Qt::KeyboardModifiers mods)
    {
        QWidget* doel = form_->PaintBox1;
        // Synthetic event with a matching global position, delivered synchronously to the paint
        // box.
        QMouseEvent e(type, QPointF(pos), QPointF(doel->mapToGlobal(pos)), knop, knoppen, mods);
        QCoreApplication::sendEvent(doel, &e);
    }
    void muis(const Actie& a)
    {
        if (a.soort == Actie::Beweeg) {
            for (const Punt& p : a.punten)
                stuur(QEvent::MouseMove, pixel(p), Qt::NoButton, Qt::NoButton, a.mods);
            return;
        }
        // A click has two equal points: a press and a release with no move between them.
        stuur(QEvent::MouseButtonPress, pixel(a.punten.front()), a.knop, a.knop, a.mods);
        // Only the middle points become moves, with the button held.
        for (std::size_t i = 1; i + 1 < a.punten.size(); ++i)
            stuur(QEvent::MouseMove, pixel(a.punten[i]), Qt::NoButton, a.knop, a.mods);
        stuur(QEvent::MouseButtonRelease, pixel(a.punten.back()), a.knop, Qt::NoButton, a.mods);
    }

    // Declared first, so it is destroyed last, after the window; ui_ is declared before form_ and
    // likewise outlives it.
    QTemporaryDir dir_;
    QString oud_;
    ToevalDialogs ui_;
    std::unique_ptr<TForm1> form_;
    std::vector<Menupunt> menu_;
    QTimer waakhond_;
    std::string blokkade_;
};

Punt willekeurigPunt(Toeval& t)
{
    Punt p;
    // Out of 20: 9 near nodes 1..30, 10 just around the 800 by 500 box, 1 far away.
    const int soort = t.onder(20);
    if (soort < 9) {
        p.knoop = t.tussen(1, 30);
        p.x = t.onder(7);
        p.y = t.onder(7);
    } else if (soort < 19) {
        p.x = t.tussen(-20, 820);
        p.y = t.tussen(-20, 520);
    } else {
        // Far outside the drawing, as during a long drag.
        p.x = t.tussen(-40000, 40000);
        p.y = t.tussen(-40000, 40000);
    }
    return p;
}

const std::vector<int> kToetsen = {
    Qt::Key_F1,    Qt::Key_F2,    Qt::Key_F3,     Qt::Key_F4,   Qt::Key_F5,     Qt::Key_F6,   Qt::Key_F7,
    Qt::Key_F8,    Qt::Key_Space, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_S,    Qt::Key_Plus, Qt::Key_Minus,
    Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down,   Qt::Key_A,    Qt::Key_D,
    Qt::Key_U,     Qt::Key_H,     Qt::Key_V,      Qt::Key_P,    Qt::Key_R,      Qt::Key_K,    Qt::Key_C,
    Qt::Key_Z,     Qt::Key_X,     Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Home,   Qt::Key_1,    Qt::Key_F9,
};

std::vector<Actie> maakActies(std::uint64_t zaad, int aantal)
{
    // One generator for everything, so the seed alone fixes the whole list.
    Toeval t(zaad);
    std::vector<Actie> acties;
    for (int i = 0; i < aantal; ++i) {
        Actie a;
        // Two 32-bit draws make the 64-bit answer seed.
        a.antwoordzaad = t() | (std::uint64_t{t()} << 32);
        a.mods = modifierSet(t.onder(16));
        const int soort = t.onder(100);
        // Out of 100: 45 mouse, 5 move, 30 key, 20 menu.
        if (soort < 45) {
            a.soort = Actie::Muis;
            const int k = t.onder(10);
            // Out of 10: 6 left, 3 right, 1 middle.
            a.knop = k < 6 ? Qt::LeftButton : k < 9 ? Qt::RightButton : Qt::MiddleButton;
            // Alt, Ctrl and Shift with the left button matter most; plain
            // modifier sets come often enough to create, move and select.
            if (t.kans(50))
                a.mods = t.kies(std::vector<Qt::KeyboardModifiers>{Qt::NoModifier, Qt::AltModifier,
                                                                    Qt::ControlModifier, Qt::ShiftModifier});
            if (t.kans(40)) {
                // A click, mostly on a node: picks the ends of a bar, the
                // support nodes, or makes a node with Alt.
                Punt p = willekeurigPunt(t);
                // 60% of clicks are forced onto a node, and 60% of those drop the modifiers.
                if (t.kans(60)) {
                    p.knoop = t.tussen(1, 30);
                    a.mods = t.kans(60) ? Qt::NoModifier : a.mods;
                }
                a.punten = {p, p};
            } else {
                // Half of drags have 2 points; the rest have 2 to 5.
                const int punten = t.kans(50) ? 2 : t.tussen(2, 5);
                for (int p = 0; p < punten; ++p)
                    a.punten.push_back(willekeurigPunt(t));
            }
        } else if (soort < 50) {
            a.soort = Actie::Beweeg;
            for (int p = t.tussen(1, 3); p > 0; --p)
                a.punten.push_back(willekeurigPunt(t));
        } else if (soort < 80) {
            a.soort = Actie::Toets;
            a.toets = t.kies(kToetsen);
            if (t.kans(50))
                a.mods = t.kies(std::vector<Qt::KeyboardModifiers>{Qt::NoModifier, Qt::ControlModifier,
                                                                    Qt::ShiftModifier});
            // 70% get the keypad modifier, since only keypad + and - zoom.
            if ((a.toets == Qt::Key_Plus || a.toets == Qt::Key_Minus) && t.kans(70))
                a.mods |= Qt::KeypadModifier;
        } else {
            a.soort = Actie::Menu;
            // Raw number, resolved against the menus as they stand when the action runs.
            a.menukeuze = t();
        }
        acties.push_back(std::move(a));
    }
    return acties;
}

struct Fout {
    std::size_t index = 0;
    std::string melding;
};

// Runs the actions in a fresh session; the first failure, if any.
std::optional<Fout> speel(const std::vector<Actie>& acties)
{
    // Each call starts a fresh session, so a replay starts from the same state.
    Sessie sessie;
    for (std::size_t i = 0; i < acties.size(); ++i) {
        std::string melding = sessie.voerUit(acties[i]);
        if (!melding.empty())
            return Fout{i, std::move(melding)};
    }
    return std::nullopt;
}

std::string soortVan(const std::string& melding)
{
    // For example, "bar end: bar 3 ..." gives "bar end"; a text with no colon is kept whole.
    return melding.substr(0, melding.find(':'));
}

// Leaves out ever smaller blocks of actions as long as the same kind of
// failure remains, within a time budget.
std::vector<Actie> verkort(std::vector<Actie> acties, const std::string& soort)
{
    // Tries stop once 90 seconds have passed.
    QElapsedTimer klok;
    klok.start();
    // Block sizes halve down to 1; for 10 actions they are 5, 2, 1.
    for (std::size_t blok = std::max<std::size_t>(1, acties.size() / 2); blok >= 1; blok /= 2) {
        for (std::size_t van = 0; van < acties.size() && klok.elapsed() < 90000;) {
            // Leaves out actions [van, van + blok).
            std::vector<Actie> zonder(acties.begin(), acties.begin() + static_cast<std::ptrdiff_t>(van));
            zonder.insert(zonder.end(), acties.begin() + static_cast<std::ptrdiff_t>(std::min(acties.size(), van + blok)),
                          acties.end());
            const auto fout = zonder.empty() ? std::nullopt : speel(zonder);
            // If the same kind still fails, actions after the new failure are dropped and the same
            // position is tried again; otherwise the window moves on.
            if (fout && soortVan(fout->melding) == soort)
                acties.assign(zonder.begin(), zonder.begin() + static_cast<std::ptrdiff_t>(fout->index) + 1);
            else
                van += blok;
        }
        if (blok == 1)
            break;
    }
    return acties;
}

std::uint64_t getal(const char* naam, std::uint64_t standaard)
{
    const char* v = std::getenv(naam);
    // A decimal value from the environment; unset or empty gives the default, and text strtoull
    // cannot read gives 0.
    return v && *v ? std::strtoull(v, nullptr, 10) : standaard;
}

} // namespace

TEST(RandomActions, TheTrussStaysSoundWhateverTheUserDoes)
{
    const std::uint64_t zaad = getal("ZD_ZAAD", 20261213);
    const int aantal = static_cast<int>(getal("ZD_ACTIES", 3000));
    std::vector<Menupunt> menu;
    {
        Sessie s;
        menu = s.menu();
        ASSERT_GE(menu.size(), 40u) << "the menus were not found";
    }
    const std::vector<Actie> acties = maakActies(zaad, aantal);
    const auto fout = speel(acties);
    if (!fout)
        return;
    // The prefix up to and including the failing action.
    std::vector<Actie> kort(acties.begin(), acties.begin() + static_cast<std::ptrdiff_t>(fout->index) + 1);
    kort = verkort(kort, soortVan(fout->melding));
    // Replayed to report the shortened list's own message, which has the same kind but may differ
    // in detail.
    const auto kortFout = speel(kort);
    std::ostringstream s;
    s << "seed " << zaad << " (ZD_ZAAD=" << zaad << " ZD_ACTIES=" << aantal << "): action " << fout->index + 1
      << " of " << aantal << " failed: " << fout->melding << "\nshortest failing list found ("
      << kort.size() << " actions" << (kortFout ? ", fails with: " + kortFout->melding : std::string()) << "):\n";
    for (std::size_t i = 0; i < kort.size(); ++i)
        s << "  " << i + 1 << ". " << beschrijf(kort[i]) << "\n";
    // Reports the failure without aborting the test.
    ADD_FAILURE() << s.str();
}
