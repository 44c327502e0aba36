/*
 * Builds the Ok/Cancel row that ends a dialog: both buttons are created with the dialog as parent
 * and placed right of a stretch in the requested order. Cancel is always wired to reject, and Ok
 * to accept only when asked.
 */
#include "ui/knoppenrij.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zd {

Knoppenrij knoppenrij(QDialog* dialoog, Volgorde volgorde, bool okAccepteert, const QString& okTekst,
                      const char* cancelNaam)
{
    Knoppenrij k;
    // The row layout gets no parent here, so the caller must add rij to the dialog's layout.
    k.rij = new QHBoxLayout;
    k.ok = new QPushButton(okTekst, dialoog);
    k.ok->setObjectName(QStringLiteral("okbtn"));
    k.ok->setDefault(true);
    k.cancel = new QPushButton(QStringLiteral("&Cancel"), dialoog);
    k.cancel->setObjectName(QString::fromLatin1(cancelNaam));
    k.rij->addStretch();
    if (volgorde == Volgorde::OkEerst) {
        k.rij->addWidget(k.ok);
        k.rij->addWidget(k.cancel);
    } else {
        k.rij->addWidget(k.cancel);
        k.rij->addWidget(k.ok);
    }
    if (okAccepteert)
        QObject::connect(k.ok, &QPushButton::clicked, dialoog, &QDialog::accept);
    QObject::connect(k.cancel, &QPushButton::clicked, dialoog, &QDialog::reject);
    return k;
}

} // namespace zd
