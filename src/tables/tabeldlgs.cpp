/*
 * Shows the truss's nodes, bars and loads in grids filled from rows built by knooptabel,
 * staaftabel and lasttabel. TabelDlg holds the shared grid, the copy and CSV buttons, placement
 * and key handling. Each subclass sets its column count, title rows and layout, and in
 * FormActivate refills the grid, sizes the columns and places the window. FormActivate runs on
 * every showing and every reactivation of the visible window, while ververs refills only when the
 * rows differ. The rows last shown are kept so that copying and the CSV file hold what is on
 * screen.
 */
#include "tables/tabeldlgs.h"

#include "export/tabeltekst.h"
#include "export/uitvoer.h"
#include "tables/tablerows.h"
#include "ui/userdialogs.h"
#include "ui/vensterwacht.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace zd {

// For example, a locale whose separator is "," returns ','.
char decimaalteken(const QLocale& locale)
{
    const QString d = locale.decimalPoint();
    // fixedFormat writes one byte; locales with another separator get a point.
    if (d.size() == 1 && d[0].unicode() < 128)
        return static_cast<char>(d[0].unicode());
    return '.';
}

// ---------------------------------------------------------------- TabelGrid

TabelGrid::TabelGrid(QWidget* parent) : QTableWidget(parent)
{
    // Cells are read-only, and headers are hidden because titles are ordinary rows and columns
    // marked by vasteRijen and vasteKolommen.
    setObjectName(QStringLiteral("StringGrid1"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Minimum section sizes of 1 keep the header minimum from raising the small row heights the
    // subclasses set.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(64);
}

// True only inside the grid and past the title rows and columns.
bool TabelGrid::isDataCel(int row, int column) const
{
    return row >= vasteRijen && column >= vasteKolommen && row < rowCount() && column < columnCount();
}

// A right press is consumed, so it neither selects nor moves the current cell. rowAt gives -1
// below the last row, which receivers must reject.
void TabelGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->accept();
        emit rechtsGeklikt(rowAt(e->position().toPoint().y()));
        return;
    }
    QTableWidget::mousePressEvent(e);
}

// The base runs first so the selection is updated; only a left release on a data cell is reported.
void TabelGrid::mouseReleaseEvent(QMouseEvent* e)
{
    QTableWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    const int row = rowAt(p.y());
    const int column = columnAt(p.x());
    if (row >= 0 && column >= 0 && isDataCel(row, column))
        emit dataCelGeklikt();
}

void TabelGrid::keyPressEvent(QKeyEvent* e)
{
    // The current cell lives in the data cells only, starting at the first
    // one, so keys that would move it onto the titles move nothing.
    if (rowCount() <= vasteRijen || columnCount() <= vasteKolommen) {
        QTableWidget::keyPressEvent(e);
        return;
    }
    if (!isDataCel(currentRow(), currentColumn()))
        setCurrentCell(vasteRijen, vasteKolommen, QItemSelectionModel::NoUpdate);
    const int rij = currentRow();
    const int kolom = currentColumn();
    QTableWidget::keyPressEvent(e);
    const QModelIndex now = currentIndex();
    if (!now.isValid())
        return;
    // Example: with one title row, Up from row 1 lands on row 0, which is pulled back to row 1;
    // the cell has not moved, so nothing is emitted.
    const int nieuweRij = std::max(now.row(), vasteRijen);
    const int nieuweKolom = std::max(now.column(), vasteKolommen);
    if (nieuweRij != now.row() || nieuweKolom != now.column())
        setCurrentCell(nieuweRij, nieuweKolom);
    // TabelDlg connects this signal to StringGrid1Click, so any key that moves the current cell
    // closes the window.
    if (nieuweRij != rij || nieuweKolom != kolom)
        emit dataCelGeklikt();
}

// ---------------------------------------------------------------- TabelDlg

TabelDlg::TabelDlg(const Model& m, int eigenToets, const QString& csvNaam, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_(m), eigenToets_(eigenToets), csvNaam_(csvNaam)
{
    setModal(false);
    StringGrid1 = new TabelGrid(this);
    // The filter lets the window handle Ctrl+C and its own keys before the grid does.
    StringGrid1->installEventFilter(this);
    connect(StringGrid1, &TabelGrid::dataCelGeklikt, this, &TabelDlg::StringGrid1Click);

    Knoppen = new QWidget(this);
    Knoppen->setObjectName(QStringLiteral("Knoppen"));
    auto* rij = new QHBoxLayout(Knoppen);
    rij->setContentsMargins(4, 4, 4, 4);
    Kopieren1 = new QPushButton(QStringLiteral("Kopiëren"), Knoppen);
    Kopieren1->setObjectName(QStringLiteral("Kopieren1"));
    Kopieren1->setToolTip(QStringLiteral("De tabel naar het klembord, te plakken in een rekenblad (Ctrl+C)"));
    OpslaanCSV1 = new QPushButton(QStringLiteral("Opslaan als CSV ..."), Knoppen);
    OpslaanCSV1->setObjectName(QStringLiteral("OpslaanCSV1"));
    for (QPushButton* b : {Kopieren1, OpslaanCSV1}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);   // keys stay with the grid
        rij->addWidget(b);
    }
    rij->addStretch();
    connect(Kopieren1, &QPushButton::clicked, this, &TabelDlg::Kopieren1Click);
    connect(OpslaanCSV1, &QPushButton::clicked, this, &TabelDlg::OpslaanCSV1Click);
}

// Until this is called ui_ stays null and OpslaanCSV1Click does nothing.
void TabelDlg::koppel(UserDialogs& ui, std::function<QString()> bestandsnaam)
{
    ui_ = &ui;
    bestandsnaam_ = std::move(bestandsnaam);
}

void TabelDlg::Kopieren1Click()
{
    // The stored rows, titles included, not the grid's selection.
    QGuiApplication::clipboard()->setText(QString::fromStdString(alsTabs(rijen_)));
}

// Example: a truss file brug in folder D with csvNaam "knooppunten" proposes
// D/brug-knooppunten.csv. Without a file name the base is "trelmon".
void TabelDlg::OpslaanCSV1Click()
{
    if (!ui_)
        return;
    const QFileInfo truss(bestandsnaam_ ? bestandsnaam_() : QString());
    const QString basis = truss.completeBaseName().isEmpty() ? QStringLiteral("trelmon") : truss.completeBaseName();
    const QString voorstel = truss.absoluteDir().filePath(basis + QLatin1Char('-') + csvNaam_ + QStringLiteral(".csv"));
    const std::optional<QString> naam = ui_->saveFileName(QStringLiteral("CSV-bestand (*.csv)"), QStringLiteral("csv"), voorstel);
    if (!naam)
        return;
    // The CSV field separator is derived from the decimal separator by csvScheiding, so the two
    // cannot collide.
    const std::string csv = alsCsv(rijen_, csvScheiding(separator()));
    // A write failure is reported as an error; cancelling the file dialog writes nothing.
    if (const auto fout = schrijfbestand(*naam, QByteArray::fromStdString(csv)))
        ui_->error(*fout);
}

void TabelDlg::StringGrid1Click()
{
    close();
}

bool TabelDlg::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape || key == eigenToets_) {
        close();
        return true;
    }
    return false;
}

// The rows are stored first, so copy and CSV match the grid. The row count follows rows, while the
// column count stays what the subclass set: short rows get empty cells and extra fields are
// dropped. Title cells get the button background and cannot be selected.
void TabelDlg::vulGrid(const std::vector<Row>& rows)
{
    rijen_ = rows;
    TabelGrid* g = StringGrid1;
    g->clearSelection();
    g->setRowCount(static_cast<int>(rows.size()));
    const QBrush vast = palette().brush(QPalette::Button);
    for (int r = 0; r < g->rowCount(); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < g->columnCount(); ++c) {
            const std::string& t = c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : std::string();
            auto* item = new QTableWidgetItem(QString::fromStdString(t));
            if (r < g->vasteRijen || c < g->vasteKolommen) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(vast);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            g->setItem(r, c, item);
        }
    }
}

// An unchanged table is not rebuilt, so selection and scroll position survive a refresh.
void TabelDlg::vulGridAlsAnders(const std::vector<Row>& rows)
{
    if (rows != rijen_)
        vulGrid(rows);
}

// Example: a minimum of 64, widest text 70 px and average char 7 px give 70 + 14 + 4 = 88 for that
// column.
int TabelDlg::pasKolommenAan(int kolombreedte)
{
    TabelGrid* g = StringGrid1;
    const QFontMetrics fm(g->font());
    int totaal = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
        int w = kolombreedte;
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem* item = g->item(r, c))
                w = std::max(w, fm.horizontalAdvance(item->text()) + 2 * fm.averageCharWidth() + 4);
        g->setColumnWidth(c, w);
        totaal += w;
    }
    return totaal;
}

void TabelDlg::plaats(int breedte, int hoogte)
{
    // Wide enough for the title as well.
    breedte = std::max(breedte, titelbreedte(*this));
    // The window always goes to the screen's top-left corner.
    if (QScreen* s = screen()) {
        // Long tables scroll instead of running off the screen.
        hoogte = std::min(hoogte + Knoppen->sizeHint().height(), s->availableGeometry().height());
        move(s->geometry().topLeft());
    } else {
        hoogte += Knoppen->sizeHint().height();
        move(0, 0);
    }
    resize(breedte, hoogte);
}

bool TabelDlg::event(QEvent* e)
{
    // A modeless window is activated again whenever the user returns to it.
    if (e->type() == QEvent::WindowActivate && isVisible())
        FormActivate();
    return QDialog::event(e);
}

void TabelDlg::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TabelDlg::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy))
        Kopieren1Click();
    else if (!FormKeyDown(e->key()))
        QDialog::keyPressEvent(e);
}

bool TabelDlg::eventFilter(QObject* watched, QEvent* e)
{
    // The window sees keys before its grid; Ctrl+C copies the whole table,
    // not the grid's current cell.
    if (watched == StringGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Copy)) {
            Kopieren1Click();
            return true;
        }
        // Escape and the window's own key are eaten here; any other key reaches the grid's
        // keyPressEvent.
        return FormKeyDown(k->key());
    }
    return QDialog::eventFilter(watched, e);
}

// ---------------------------------------------------------------- Tknoopdlg

namespace {
// Row heights and default column widths in pixels.
constexpr int kKnoopRij = 18;
constexpr int kStaafRij = 15;
constexpr int kStaafKolom = 80;
constexpr int kLastKolom = 64;
}

// No title rows or columns, so every cell is a data cell and any left click closes the window.
Tknoopdlg::Tknoopdlg(const Model& m, QWidget* parent) : TabelDlg(m, Qt::Key_F6, QStringLiteral("knooppunten"), parent)
{
    setObjectName(QStringLiteral("knoopdlg"));
    setWindowTitle(QStringLiteral("Knooppunten ( linksonder=0,0)"));
    StringGrid1->setColumnCount(3);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kKnoopRij);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(StringGrid1, 1);
    v->addWidget(Knoppen);
}

void Tknoopdlg::FormActivate()
{
    vulGrid(knooptabel(m_, separator()));
    // Example: 10 nodes give (10 + 4) * 18 = 252 px before the buttons are added; the width is all
    // columns plus 20.
    plaats(pasKolommenAan(kLastKolom) + 20, (m_.aantalknopen + 4) * kKnoopRij);
}

void Tknoopdlg::ververs()
{
    vulGridAlsAnders(knooptabel(m_, separator()));
}

// ---------------------------------------------------------------- Tstaaftabeldlg

Tstaaftabeldlg::Tstaaftabeldlg(const Model& m, int& gemarkeerdestaaf, QWidget* parent)
    : TabelDlg(m, Qt::Key_F7, QStringLiteral("staven"), parent), gemarkeerdestaaf_(gemarkeerdestaaf)
{
    setObjectName(QStringLiteral("staaftabeldlg"));
    setWindowTitle(QStringLiteral("Staven van het trelmon"));
    StringGrid1->setColumnCount(9);
    // The first column holds the bar number that StringGrid1MouseDown reads.
    StringGrid1->vasteRijen = 1;
    StringGrid1->vasteKolommen = 1;
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kStaafKolom);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kStaafRij);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(StringGrid1, 1);
    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* pv = new QVBoxLayout(panel1);
    Label1 = new QLabel(panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    pv->addWidget(Label1);
    v->addWidget(panel1);
    v->addWidget(Knoppen);
    connect(StringGrid1, &TabelGrid::rechtsGeklikt, this, &Tstaaftabeldlg::StringGrid1MouseDown);
}

// The marked bar is cleared on every activation, including each return to the open window.
void Tstaaftabeldlg::FormActivate()
{
    Label1->setText(QString::fromStdString(staaftabeltekst(m_)));
    vulGrid(staaftabel(m_, separator()));
    plaats(pasKolommenAan(kStaafKolom) + 25, (m_.aantalstaven + 6) * kStaafRij);
    gemarkeerdestaaf_ = 0;
}

void Tstaaftabeldlg::ververs()
{
    Label1->setText(QString::fromStdString(staaftabeltekst(m_)));
    vulGridAlsAnders(staaftabel(m_, separator()));
}

void Tstaaftabeldlg::StringGrid1MouseDown(int row)
{
    // Also rejects -1 from a press below the last row.
    if (row < StringGrid1->vasteRijen || row >= StringGrid1->rowCount())
        return;
    const QTableWidgetItem* item = StringGrid1->item(row, 0);
    bool ok = false;
    const int staaf = item ? item->text().toInt(&ok) : 0;
    // The model may have changed while the window stayed open.
    if (!ok || !Table<Staaf>::inRange(staaf) || staaf > m_.aantalstaven || !staafInGebruik(m_, staaf))
        return;
    // Writes through the reference into the view's marked bar, signals, then closes.
    gemarkeerdestaaf_ = staaf;
    emit staafGemarkeerd(staaf);
    close();
}

// ---------------------------------------------------------------- Tlasttabeldlg

Tlasttabeldlg::Tlasttabeldlg(const Model& m, QWidget* parent) : TabelDlg(m, Qt::Key_F8, QStringLiteral("lasten"), parent)
{
    // F8 closes it; a title row and a title column are fixed, as in the bar table.
    setObjectName(QStringLiteral("lasttabeldlg"));
    setWindowTitle(QStringLiteral("De ingevoerde lasten"));
    StringGrid1->setColumnCount(3);
    StringGrid1->vasteRijen = 1;
    StringGrid1->vasteKolommen = 1;
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kLastKolom);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kKnoopRij);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(StringGrid1, 1);
    v->addWidget(Knoppen);
}

void Tlasttabeldlg::FormActivate()
{
    vulGrid(lasttabel(m_, separator()));
    // Same height formula as the node table, one row per node plus four.
    plaats(pasKolommenAan(kLastKolom) + 20, (m_.aantalknopen + 4) * kKnoopRij);
}

void Tlasttabeldlg::ververs()
{
    vulGridAlsAnders(lasttabel(m_, separator()));
}

} // namespace zd
