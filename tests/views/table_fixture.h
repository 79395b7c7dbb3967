// Small tables built in code for the table tests, a window stand-in that counts what the table asks
// of it, and the demo bracket whose pictures the tests save.
#pragma once

#include "views/table/orvane_table.h"

#include <QDir>
#include <QString>

#include <initializer_list>
#include <vector>

namespace orvane::testing {

// Rows with the given cell widths, 20 pixels high.
inline void BuildRows(TCustomOrvaneTable& table, std::initializer_list<std::vector<int>> widths) {
    table.SetRows(static_cast<int>(widths.size()));
    int r = 0;
    for (const std::vector<int>& row : widths) {
        TOrvaneTableRow* tableRow = table.RowAt(r++);
        tableRow->SetCols(static_cast<int>(row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            tableRow->Cell(static_cast<int>(c))->SetWidth(row[c]);
    }
}

// A uniform grid of rows by cols cells.
inline void BuildGrid(TCustomOrvaneTable& table, int rows, int cols, int width = 30, int height = 20) {
    table.SetRows(rows);
    for (int r = 0; r < rows; ++r) {
        TOrvaneTableRow* row = table.RowAt(r);
        row->Height = height;
        row->SetCols(cols);
        for (int c = 0; c < cols; ++c)
            row->Cell(c)->SetWidth(width);
    }
}

class TFakeHost : public TOrvaneTableHost {
public:
    void Invalidate() override { ++Invalidations; }
    void ScrollBarsChanged() override { ++ScrollChanges; }
    void WindowStyleChanged() override { ++StyleChanges; }
    int Invalidations = 0;
    int ScrollChanges = 0;
    int StyleChanges = 0;
};

// Attaches a host with scroll bars 10 pixels wide, sizes the window and shows it.
inline void ShowIn(TCustomOrvaneTable& table, TFakeHost& host, int width, int height) {
    table.AttachHost(&host, 10);
    table.SetBounds(width, height);
    table.SetShowing(true);
}

inline TOrvaneTableCellItem* AddText(TOrvaneTableCell* cell, const QString& text) {
    TOrvaneTableCellItem* item = cell->Items().Add();
    item->Text = text;
    return item;
}

// A four-line bracket: a heading row, the entries in column 1, the semi-finals and the final to the right,
// with frames, a selected line, a progress mark, an indicator and a header band.
inline void BuildDemoBracket(TCustomOrvaneTable& table) {
    const int rows = 9;
    table.SetRows(rows);
    for (int r = 0; r < rows; ++r) {
        TOrvaneTableRow* row = table.RowAt(r);
        row->SetCols(4);
        row->Cell(0)->SetWidth(24);
        row->Cell(1)->SetWidth(130);
        row->Cell(2)->SetWidth(110);
        row->Cell(3)->SetWidth(110);
    }
    const QString headings[] = {QStringLiteral("#"), QStringLiteral("Round 1"), QStringLiteral("Semi-finals"),
                                QStringLiteral("Final")};
    for (int c = 0; c < 4; ++c) {
        TOrvaneTableCell* cell = table.GetCell(c, 0);
        cell->Color = QColor(230, 230, 230);
        cell->FrameBottom = true;
        TOrvaneTableCellItem* item = AddText(cell, headings[c]);
        item->FontBold = true;
        item->HorizontalAlignment = haCenter;
        item->VerticalAlignment = vaCenter;
    }
    const QString players[] = {QStringLiteral("Anna Berg"), QStringLiteral("Clara Diaz"), QStringLiteral("Eva Fischer"),
                               QStringLiteral("Greta Hansen")};
    for (int i = 0; i < 4; ++i) {
        const int r = 1 + 2 * i;
        TOrvaneTableCell* number = table.GetCell(0, r);
        AddText(number, QString::number(i + 1))->HorizontalAlignment = haRight;
        TOrvaneTableCell* line = table.GetCell(1, r);
        line->FrameBottom = true;
        line->Tag = 1001 + i;
        TOrvaneTableCellItem* name = AddText(line, players[i]);
        name->VerticalAlignment = vaBottom;
        name->ItemType = 1;
    }
    // Semi-finals: lines from the middle of each pair to the middle of the next.
    for (int m = 0; m < 2; ++m) {
        const int top = 1 + 4 * m;
        for (int r = top; r <= top + 2; ++r)
            table.GetCell(1, r)->FrameRight = true;
        TOrvaneTableCell* winner = table.GetCell(2, top + 1);
        winner->FrameBottom = true;
        winner->Tag = 2001 + m;
        AddText(winner, m == 0 ? QStringLiteral("Anna Berg") : QStringLiteral("Greta Hansen"))->VerticalAlignment =
            vaBottom;
        AddText(table.GetCell(2, top + 2), m == 0 ? QStringLiteral("6-3 6-4") : QStringLiteral("7-6 2-6 10-8"))
            ->FontSize = 7;
    }
    for (int r = 2; r <= 6; ++r)
        table.GetCell(2, r)->FrameRight = true;
    TOrvaneTableCell* champion = table.GetCell(3, 4);
    champion->FrameBottom = true;
    champion->Tag = 3001;
    champion->Indicator = true;
    TOrvaneTableCellItem* name = AddText(champion, QStringLiteral("Anna Berg"));
    name->FontBold = true;
    name->VerticalAlignment = vaBottom;
    TOrvaneTableCell* inPlay = table.GetCell(3, 5);
    inPlay->Progress = 50;
    inPlay->HeaderStatus = hsVisible;
    inPlay->HeaderColor = QColor(0, 128, 0);
    TOrvaneTableCellItem* note = AddText(inPlay, QStringLiteral("Court 1, 14:30 — a long note that shrinks"));
    note->ShrinkToFit = true;
    note->MultiLine = false;
    note->VerticalAlignment = vaBottom;
}

inline QString PictureDir() {
    const QString dir = QStringLiteral(BKW_PICTURE_DIR);
    QDir().mkpath(dir);
    return dir;
}

}  // namespace orvane::testing
