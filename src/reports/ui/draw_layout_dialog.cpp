/*
 * Sets one footer and one set of column flags on several draws in a single pass. The constructor
 * lists the tournament's draws unchecked, offers the organization's columns, and preloads the
 * controls from the last draw listed. ApplyAndClose then reads the controls once and hands the
 * same values to ApplyDrawLayout for each checked draw. The draw rows refer to the tournament's
 * own TDraw objects, so those must outlive the dialog.
 */
#include "reports/ui/draw_layout_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/window_writes.h"
#include "reports/draw_print_rules.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/events/event.h"
#include "views/draw/draw_columns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::reports {

namespace {

// The column id a row of the columns list carries (its record role stays free).
constexpr int kColumnIdRole = Qt::UserRole + 1;

}  // namespace

TfrmDrawLayout::TfrmDrawLayout(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FMessages(messages) {
    setObjectName(QStringLiteral("TfrmDrawLayout"));
    setWindowTitle(QStringLiteral("Draw Layout"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the draws and the layout"), this));
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Draw"), this));
    lvDraws = new TCheckList(this);
    lvDraws->setObjectName(QStringLiteral("lvDraws"));
    // Ends up as the last draw of the last event that has draws, and stays null when the
    // tournament has none; the controls then keep their initial state.
    TDraw* last = nullptr;
    for (TEvent* event : tournament.Events())
        for (TDraw* draw : event->Draws()) {
            lvDraws->AddRow(draw->DrawName(), draw, false);
            last = draw;
        }
    left->addWidget(lvDraws, 1);
    left->addWidget(AllNoneButtons(lvDraws, this));
    body->addLayout(left, 1);

    auto* right = new QFormLayout;
    cbFooter = new QComboBox(this);
    cbFooter->addItem(QStringLiteral("<None>"), 0);
    cbFooter->addItem(QStringLiteral("Official draw footer"), 1);
    cbFooter->setCurrentIndex(0);
    right->addRow(QStringLiteral("Footer:"), cbFooter);
    lvColumns = new TCheckList(this);
    lvColumns->setObjectName(QStringLiteral("lvColumns"));
    TDrawColumns columns;
    columns.Init(tournament.Settings.Organization);
    for (int i = 0; i < columns.Count(); ++i) {
        const TDrawColumn* c = columns.Items(i);
        // A column gets a row only if its id is in kLayoutColumnIds, and rows follow the order of
        // the organization's column set. Other code must therefore get the id from the row's data,
        // not from its position.
        for (int id : kLayoutColumnIds)
            if (c->ID == id)
                lvColumns->AddRow(c->Title, nullptr, false)->setData(kColumnIdRole, id);
    }
    right->addRow(QStringLiteral("Columns:"), lvColumns);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    // The last draw shows its layout.
    if (last) {
        // A footer kind other than 0 or 1 makes findData return -1, which clears the selection.
        // FooterKind then reports -1, and the draws keep their own footers unless the user picks
        // one.
        cbFooter->setCurrentIndex(cbFooter->findData(last->Footer()));
        for (int i = 0; i < lvColumns->count(); ++i) {
            const int id = ColumnId(i);
            lvColumns->item(i)->setCheckState(last->Columns() & id ? Qt::Checked : Qt::Unchecked);
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmDrawLayout::ApplyAndClose));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmDrawLayout::FooterKind() const { return cbFooter->currentIndex() < 0 ? -1 : cbFooter->currentData().toInt(); }

int TfrmDrawLayout::ColumnId(int row) const { return lvColumns->item(row)->data(kColumnIdRole).toInt(); }

int TfrmDrawLayout::CheckedColumnBits() const {
    // Ids are combined with OR: if the checked rows carried 2 and 8, the result would be 10. No
    // checked row gives 0.
    int bits = 0;
    for (int i = 0; i < lvColumns->count(); ++i)
        if (lvColumns->IsChecked(i))
            bits |= ColumnId(i);
    return bits;
}

void TfrmDrawLayout::ApplyAndClose() {
    const int footer = FooterKind();
    const int bits = CheckedColumnBits();
    setEnabled(false);
    // The destructor enables the dialog again on every way out of the method, including an
    // exception from ApplyDrawLayout, which also skips accept() and so leaves the dialog open and
    // usable.
    struct TRestore {
        QWidget* Dialog;
        ~TRestore() { Dialog->setEnabled(true); }
    } restore{this};
    const TBusyCursor busy;
    for (TDraw* draw : lvDraws->CheckedRecords<TDraw>())
        // Without a chosen footer the draw keeps its own.
        ApplyDrawLayout(*draw, footer < 0 ? draw->Footer() : footer, bits);
    accept();
}

}  // namespace orvane::reports
