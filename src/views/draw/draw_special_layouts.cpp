// The layouts the designer does not make: continuous feed-in (every place played out, losers fed back
// into lower brackets), compass (eight directions) and match play (winners right, losers left of the
// first round). Brackets are placed from fixed call tables.
#include "views/draw/orvane_draw.h"

#include "views/draw/draw_layout_tools.h"

#include "model/draws/draw.h"

#include <cstdlib>
#include <vector>

namespace orvane {

using namespace draw_layout;

namespace {

// One DrawMiniBracket call held as data, so a whole view is a list drawn in one loop. In the lists
// below an entry of Size 1 has DeltaY 0 and one of Size 2 has 4, 8, 16 or 32. Title is nullptr
// except on the entries for places 3 and 4.
struct TMini {
    int X0, Y0, Planning, Size, DeltaY;
    const char* Title;
};

// In the tables odd places are brackets coded by the bare place number and even places are mini
// brackets coded 1000 plus the place, so 5 is followed by 1006. Size is read for brackets only;
// the drawing loop passes a literal 1 for the others.
struct TPlace {
    bool Bracket;  // DrawBracket, else DrawMiniBracket of size 1
    int X0, Y0, Planning, Size;
    const char* Title;
};

// A nullptr title becomes a null QString, so untitled entries go through the same call as titled
// ones.
QString Text(const char* s) { return s ? QString::fromLatin1(s) : QString(); }

// The places 5 to 16 of a continuous feed-in draw of 16 (tab 2).
const std::vector<TPlace> kPlaces16 = {
    {true, 4, 34, 5, 2, "5."},    {false, 5, 38, 1006, 1, "6."},  {true, 4, 40, 7, 2, "7."},
    {false, 5, 44, 1008, 1, "8."}, {true, 3, 45, 9, 4, "9."},     {false, 5, 51, 1010, 1, "10."},
    {true, 4, 53, 11, 2, "11."},  {false, 5, 57, 1012, 1, "12."}, {true, 3, 58, 13, 4, "13."},
    {false, 5, 64, 1014, 1, "14."}, {true, 4, 66, 15, 2, "15."},  {false, 5, 70, 1016, 1, "16."},
};

// The places 5 to 32 of a continuous feed-in draw of 32 (tab 3).
const std::vector<TPlace> kPlaces32 = {
    {true, 2, 0, 5, 2, "5."},      {false, 3, 4, 1006, 1, "6."},   {true, 2, 6, 7, 2, "7."},
    {false, 3, 10, 1008, 1, "8."},  {true, 1, 11, 9, 4, "9."},      {false, 3, 17, 1010, 1, "10."},
    {true, 2, 19, 11, 2, "11."},   {false, 3, 23, 1012, 1, "12."}, {true, 1, 24, 13, 4, "13."},
    {false, 3, 30, 1014, 1, "14."}, {true, 2, 32, 15, 2, "15."},    {false, 3, 36, 1016, 1, "16."},
    {true, 0, 35, 17, 8, "17."},   {false, 3, 48, 1018, 1, "18."}, {true, 2, 50, 19, 2, "19."},
    {false, 3, 54, 1020, 1, "20."}, {true, 1, 55, 21, 4, "21."},    {false, 3, 62, 1022, 1, "22."},
    {true, 2, 64, 23, 2, "23."},   {false, 3, 68, 1024, 1, "24."}, {true, 0, 67, 25, 8, "25."},
    {false, 3, 80, 1026, 1, "26."}, {true, 2, 82, 27, 2, "27."},    {false, 3, 86, 1028, 1, "28."},
    {true, 1, 87, 29, 4, "29."},   {false, 3, 94, 1030, 1, "30."}, {true, 2, 96, 31, 2, "31."},
    {false, 3, 100, 1032, 1, "32."},
};

// The feed-back brackets of the consolation view of a continuous feed-in draw of 16 (tab 2).
std::vector<TMini> Consolation16() {
    // The thousands of a planning code fall from 6 to 1 as the list runs to the right, and the
    // rest numbers the entry within its level.
    std::vector<TMini> m;
    for (int i = 0; i < 8; ++i)
        m.push_back({0, 4 * i, 6017 + i, 1, 0, nullptr});
    for (int i = 0; i < 4; ++i) {
        // Two interleaved runs fill one level: the pairs take the odd codes 5017 to 5023, the
        // single entries the even codes 5018 to 5024. For i = 1 the pair is 5019 at Y0 8 and the
        // single entry 5020 at Y0 14.
        m.push_back({0, 8 * i, 5017 + 2 * i, 2, 4, nullptr});
        m.push_back({1, 8 * i + 6, 5018 + 2 * i, 1, 0, nullptr});
    }
    for (int i = 0; i < 4; ++i)
        m.push_back({1, 8 * i + 2, 4009 + i, 2, 4, nullptr});
    for (int i = 0; i < 2; ++i) {
        m.push_back({2, 16 * i + 4, 3005 + 2 * i, 2, 8, nullptr});
        m.push_back({3, 16 * i + 16, 3006 + 2 * i, 1, 0, nullptr});
    }
    m.push_back({3, 8, 2003, 2, 8, nullptr});
    m.push_back({3, 24, 2004, 2, 8, nullptr});
    m.push_back({4, 12, 1003, 2, 16, "3."});
    m.push_back({5, 32, 1004, 1, 0, "4."});
    return m;
}

// The same for a draw of 32.
std::vector<TMini> Consolation32() {
    // Doubling the draw adds two levels, so the codes start at 8033 instead of 6017. From level 4
    // down the codes are those of the list for 16, moved two columns to the right and with DeltaY
    // doubled.
    std::vector<TMini> m;
    for (int i = 0; i < 16; ++i)
        m.push_back({0, 4 * i, 8033 + i, 1, 0, nullptr});
    for (int i = 0; i < 8; ++i) {
        m.push_back({0, 8 * i, 7033 + 2 * i, 2, 4, nullptr});
        m.push_back({1, 8 * i + 6, 7034 + 2 * i, 1, 0, nullptr});
    }
    for (int i = 0; i < 8; ++i)
        m.push_back({1, 8 * i + 2, 6033 + i, 2, 4, nullptr});
    for (int i = 0; i < 4; ++i) {
        m.push_back({2, 16 * i + 4, 5017 + 2 * i, 2, 8, nullptr});
        m.push_back({3, 16 * i + 16, 5018 + 2 * i, 1, 0, nullptr});
    }
    for (int i = 0; i < 4; ++i)
        m.push_back({3, 16 * i + 8, 4009 + i, 2, 8, nullptr});
    for (int i = 0; i < 2; ++i) {
        m.push_back({4, 32 * i + 12, 3005 + 2 * i, 2, 16, nullptr});
        m.push_back({5, 32 * i + 36, 3006 + 2 * i, 1, 0, nullptr});
    }
    for (int i = 0; i < 2; ++i)
        m.push_back({5, 32 * i + 20, 2003 + i, 2, 16, nullptr});
    m.push_back({6, 28, 1003, 2, 32, "3."});
    m.push_back({7, 68, 1004, 1, 0, "4."});
    return m;
}

// The fields stand in the order of DrawCompassBracket's parameters, and the braced lists below
// depend on that order. Planning is 0 or a multiple of 100000, which keeps the tags of the
// brackets in one view apart.
struct TCompassCall {
    int Size, Col, Y0, DeltaY, Planning;
    bool ShowSource, LeftToRight, BothSides, MeetInMiddle;
};

// The first entry of a list is the main bracket, the one call with ShowSource false. Sizes without
// a table give an empty list.
std::vector<TCompassCall> CompassCalls(int size) {
    switch (size) {
    case 4: return {{4, 3, 2, 2, 0, false, true, true, false}, {2, 2, 3, 4, 100000, true, false, false, false}};
    case 8:
        return {{8, 3, 2, 2, 0, false, true, true, true},
                {4, 2, 3, 4, 100000, true, false, false, true},
                {2, 4, 18, 4, 400000, true, true, false, false},
                {2, 2, 18, 4, 600000, true, false, false, false}};
    case 16:
        return {{16, 4, 2, 2, 0, false, true, true, true},      {8, 3, 3, 4, 100000, true, false, false, true},
                {2, 6, 34, 4, 200000, true, true, false, false},  {2, 2, 34, 4, 300000, true, false, false, false},
                {4, 6, 42, 4, 400000, true, true, true, true},    {2, 5, 44, 8, 500000, true, false, false, true},
                {4, 2, 42, 4, 600000, true, true, true, true},    {2, 1, 44, 8, 700000, true, false, false, true}};
    default: return {};
    }
}

// j is 1 in the first round's column and grows by one per column to either side. For size 8 the
// logarithm is 3, so j = 1, 2, 3 give Quarterfinals, Semifinals and Final; for size 16 j = 1 is
// still "Round 1".
QString DistanceTitle(int j, int size) {
    const int l = IntLog2(size);
    if (j == l)
        return QStringLiteral("Final");
    if (j + 1 == l)
        return QStringLiteral("Semifinals");
    if (j + 2 == l)
        return QStringLiteral("Quarterfinals");
    return QStringLiteral("Round %1").arg(j);
}

}  // namespace

// Sizes the table first, then writes titles, then places brackets, and only tab 1 gets the
// position and draw columns.
void TOrvaneDraw::DrawContinuous(int size, int tab) {
    // The sizes follow from the calls below: roundCols is the greatest X0 of the tab plus 2, and
    // for the tabs drawn from lists rows is the greatest Y0 plus 4. For 32 on tab 3 that is 3 + 2
    // = 5 and 100 + 4 = 104. Moving an entry further out means raising them.
    int rows = 0, roundCols = 0;
    if (size == 16 && tab == 1)
        rows = 36, roundCols = 6;
    else if (size == 16 && tab == 2)
        rows = 74, roundCols = 7;
    else if (size == 32 && tab == 1)
        rows = 68, roundCols = 7;
    else if (size == 32 && tab == 2)
        rows = 72, roundCols = 9;
    else if (size == 32 && tab == 3)
        rows = 104, roundCols = 5;
    else
        return;  // no skeleton of this size: the view stays without bracket cells
    SetRows(rows);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(roundCols + 1);
    FrameBottom(GetCell(0, 0));
    FrameRight(GetCell(0, 0));
    if (tab == 1)
        InsertPositionColumn(-1, size);
    SetColumnWidths(1, roundCols, 160);
    for (int c = 1; c <= roundCols; ++c) {
        TOrvaneTableCell* cell = GetCell(c, 0);
        // The title cells must exist by now: AddItem gives nullptr for a missing cell and the item
        // is used at once.
        TOrvaneTableCellItem* item = AddItem(cell, 0);
        item->Text = KnockoutTitle(c, roundCols);
        item->FontBold = true;
        FrameBottom(cell);
    }
    auto places = [this](const std::vector<TPlace>& list) {
        for (const TPlace& p : list)
            if (p.Bracket)
                DrawBracket(p.X0, p.Y0, p.Planning, p.Size, 0, {}, Text(p.Title));
            else
                DrawMiniBracket(p.X0, p.Y0, p.Planning, 1, 0, Text(p.Title));
    };
    auto minis = [this](const std::vector<TMini>& list) {
        for (const TMini& m : list)
            DrawMiniBracket(m.X0, m.Y0, m.Planning, m.Size, m.DeltaY, Text(m.Title));
    };
    if (size == 16 && tab == 1) {
        DrawBracket(0, 0, 1, 16, 0, {}, QStringLiteral("1."));
        DrawMiniBracket(4, 27, 1002, 1, 0, QStringLiteral("2."));
    } else if (size == 16 && tab == 2) {
        // Both lists share one table. The feed-back entries end at Y0 32 and the places begin at
        // Y0 34, so new entries must keep to their own part.
        minis(Consolation16());
        places(kPlaces16);
    } else if (size == 32 && tab == 1) {
        DrawBracket(0, 0, 1, 32, 0, {}, QStringLiteral("1."));
        DrawMiniBracket(5, 55, 1002, 1, 0, QStringLiteral("2."));
    } else if (size == 32 && tab == 2) {
        minis(Consolation32());
    } else {
        places(kPlaces32);
    }
    FHomePos = QPoint(1, 1);
    FEndPos = QPoint(1, 2 * size);
    if (tab == 1)
        InsertDrawColumns(TColumnsVariant::Bounded, size, 1);
    FinishLayout();
}

// Draws a bracket level by level, halving the lines and doubling their distance until one line,
// the winner, is left. With size 8, y0 2 and deltaY 2 the names fall on rows 2, 4 to 16, then 3,
// 7, 11, 15, then 5 and 13, then 9. size should be a power of two and deltaY even, or the lines
// lose their place midway between their pair.
void TOrvaneDraw::DrawCompassBracket(int size, int col, int y0, int deltaY, int planning, bool showSource,
                                     bool leftToRight, bool bothSides, bool meetInMiddle) {
    // n is the level in the thousands of the tag and reaches 1 at the winner. Size 8 with planning
    // 100000 would start at 104001.
    int n = IntLog2(size) + 1;
    int lines = size, column = col, first = y0;
    for (bool firstLevel = true; lines >= 1; firstLevel = false) {
        const bool withBelow = !firstLevel || showSource;
        for (int i = 0; i < lines; ++i) {
            const int r = first + i * deltaY;
            const int tag = n * 1000 + planning + i + 1;
            AddNameItems(column, r, tag, true);
            // The row under a name carries the same tag as the name, so both belong to one
            // planning entry. On the first level it is filled only with showSource, and then with
            // item type 7 instead of 3.
            if (withBelow) {
                TOrvaneTableCell* below = GetCell(column, r + 1);
                SetTag(below, tag);
                if (TOrvaneTableCellItem* item = AddItem(below, firstLevel ? 7 : 3, vaTop)) {
                    item->FontColor = LayoutBlue;
                    item->ShrinkToFit = true;
                }
            }
            // The second line of each pair closes it with a vertical line over the rows after the
            // first name up to its own. Running left, the line is the right frame of the column
            // before, which is the side the next level lies on.
            if (i % 2 == 1) {
                RightFrames(leftToRight ? column : column - 1, r - deltaY + 1, r);
                if (firstLevel && bothSides)
                    RightFrames(column - 1, r - deltaY + 1, r);
            }
        }
        lines /= 2;
        --n;
        first += deltaY / 2;
        deltaY *= 2;
        // With meetInMiddle the winner stays in the finalists' column, on the row between them,
        // which saves a column.
        if (!(meetInMiddle && lines == 1))
            column += leftToRight ? 1 : -1;
    }
}

// Only sizes 4, 8 and 16 are laid out here from the call tables, all directions in a single view
// on tab 1. Sizes 32 and 64 use one tab per direction and hand over to the general layouts.
void TOrvaneDraw::DrawCompass(int size, int tab) {
    if (size != 4 && size != 8 && size != 16 && size != 32 && size != 64)
        return;
    if (size == 32) {
        if (tab != 4 && tab != 5 && tab != 7 && tab != 8)
            DrawGeneric(size, tab);
        return;
    }
    if (size == 64) {
        // Indexed by tab - 1: tab 1 is the full 64, tab 2 gets 32, tabs 3 and 6 get 16 and the
        // others 8.
        static const int kSizes[] = {64, 32, 16, 8, 8, 16, 8, 8};
        if (tab >= 1 && tab <= 8)
            DrawElimination(kSizes[tab - 1]);
        return;
    }
    if (tab != 1)
        return;
    // The row count ends just after the lowest cell used: for 16 the last bracket has names down
    // to 42 + 3 * 4 = 54 and a text row at 55, hence 56.
    const int rows = size == 4 ? 9 : size == 8 ? 24 : 56;
    const int R = size == 4 ? 5 : size == 8 ? 5 : 7;
    // For 8 and 16 the main bracket starts in column P; for 4 it starts in column P + 1 = 3, and
    // no columns are inserted.
    const int P = size == 4 ? 2 : size == 8 ? 3 : 4;
    SetRows(rows);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(R + 1);
    SetColumnWidths(1, R, 140);
    FHomePos = QPoint(P + 1, 1);
    FEndPos = QPoint(P + 1, 2 * size);
    for (const TCompassCall& c : CompassCalls(size))
        DrawCompassBracket(c.Size, c.Col, c.Y0, c.DeltaY, c.Planning, c.ShowSource, c.LeftToRight, c.BothSides,
                           c.MeetInMiddle);
    if (size != 4) {
        FrameBottom(GetCell(0, 0));
        // The titles are set before the columns are inserted, because c - P counts from the first
        // round's column as it was drawn.
        for (int c = 1; c <= R; ++c) {
            TOrvaneTableCell* cell = GetCell(c, 0);
            TOrvaneTableCellItem* item = AddItem(cell, 0);
            item->Text = DistanceTitle(std::abs(c - P) + 1, size);
            item->FontBold = true;
            FrameBottom(cell);
        }
        InsertPositionColumn(P, size);
        InsertDrawColumns(TColumnsVariant::CompassMatchplay, size, P + 1);
    }
    FinishLayout();
}

void TOrvaneDraw::DrawMatchplay(int size) {
    if (size < 4)
        return;
    // Row 0 holds the titles and each entrant takes two rows, the name being on the even one.
    SetRows(2 * size + 1);
    static const int kWidths[] = {4, 140, 140, 140, 140, 140};
    for (const auto& row : OrvaneTableRows()) {
        row->SetCols(6);
        for (int c = 0; c < 6; ++c)
            row->Cell(c)->SetWidth(kWidths[c]);
    }
    FHomePos = QPoint(4, 1);
    FEndPos = QPoint(4, 2 * size);
    FrameBottom(GetCell(0, 0));
    for (int c = 1; c <= 5; ++c) {
        TOrvaneTableCell* cell = GetCell(c, 0);
        TOrvaneTableCellItem* item = AddItem(cell, 0);
        // Columns 1 to 5 read Round 3, 2, 1, 2, 3, counted outwards from column 3.
        item->Text = QStringLiteral("Round %1").arg(std::abs(c - 3) + 1);
        item->FontBold = true;
        FrameBottom(cell);
    }
    for (int i = 0; i < size; ++i) {
        const int r = 2 * i + 2;
        // The second entrant of a pair draws both sides of column 3: its own right frame, and that
        // of column 2 as the left side, towards the losers.
        AddNameItems(3, r, 5001 + i, true);
        if (i % 2 == 1)
            for (int c : {2, 3})
                for (int rr : {r, r - 1})
                    FrameRight(GetCell(c, rr));
    }
    // Winners go right (columns 4 and 5), losers left (columns 2 and 1), on the same rows.
    for (bool right : {true, false}) {
        // Reset for each side, which puts both on the same rows: 3, 7, 11 and so on, then 5, 13
        // and so on, each midway between its pair.
        int first = 3, spacing = 4, lines = size / 2;
        for (int level = 0; level < 2; ++level) {
            const int col = right ? 4 + level : 2 - level;
            // The offset of 100000 separates losers from winners: the first tags are 4001 and 3001
            // on the right, 104001 and 103001 on the left.
            const int codeBase = (4 - level) * 1000 + (right ? 0 : 100000);
            for (int l = 0; l < lines; ++l) {
                const int r = first + l * spacing;
                const int tag = codeBase + l + 1;
                AddNameItems(col, r, tag, true);
                TOrvaneTableCell* below = GetCell(col, r + 1);
                SetTag(below, tag);
                if (TOrvaneTableCellItem* item = AddItem(below, !right && level == 0 ? 7 : 3, vaTop)) {
                    item->FontColor = LayoutBlue;
                    item->ShrinkToFit = true;
                }
                // Only the inner level is joined, as no column follows the outer one. On the left
                // the line is the right frame of column 1.
                if (level == 0 && l % 2 == 1)
                    RightFrames(right ? 4 : 1, r - spacing + 1, r);
            }
            first += spacing / 2;
            spacing *= 2;
            lines /= 2;
        }
    }
    InsertPositionColumn(3, size);
    InsertDrawColumns(TColumnsVariant::CompassMatchplay, size, 4);
    FinishLayout();
}

}  // namespace orvane
