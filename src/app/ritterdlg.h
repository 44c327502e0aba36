#pragma once
#include <QDialog>

class QSpinBox;

namespace zd {

// "Hulp bij de Ritter berekening": the three bars of a section.
class Tritterdlg : public QDialog {
    Q_OBJECT
public:
    explicit Tritterdlg(QWidget* parent = nullptr);

    // Limits 1..aantalstaven and value 1 for all three spin edits.
    void begin(int aantalstaven);

    QSpinBox* staaf1spin = nullptr;
    QSpinBox* staaf2spin = nullptr;
    QSpinBox* staaf3spin = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace zd
