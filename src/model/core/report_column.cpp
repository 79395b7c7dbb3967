/*
 * Keeps fixed catalogues of report columns and loads one of them into a column list on request.
 * Each Init method hands its table to one shared loader, which empties the list and adds a column
 * per row, so the order of the rows becomes the order of the columns. The match catalogue is put
 * together at call time because two of its captions depend on the tournament's sport. Columns can
 * also be copied in from elsewhere or looked up by ID, and an ID has meaning only within the
 * catalogue that was loaded last.
 */
#include "model/core/report_column.h"

#include "model/core/tournament.h"

namespace orvane {

namespace {

// One catalogue line; a null print caption leaves the print caption unset.
struct TReportColumnLine {
    // Unique within one table but reused between tables: 39 is a ranking column among the entry
    // columns and "Name" among the player columns. Code that looks a column up by ID has to know
    // which catalogue the list holds.
    int ID;
    // A \r splits the caption into lines, as in "Main\rDraw\rStatus". The text is read as Latin-1,
    // so a character outside ASCII typed in a UTF-8 source would come out garbled.
    const char* Caption;
    const char* PrintCaption;
    // The two widths are independent: "Note" has 20 for Width and 200 for PrintWidth. In a row
    // they stand before the alignment, whereas Add takes the alignment first.
    int Width, PrintWidth;
    int Alignment;
};

// Short forms that keep each table row on one line; the unnamed namespace keeps them local to this
// source file.
constexpr int L = caLeft, R = caRight, C = caCenter;

// The entry columns in the order of the catalogue. "same" print captions are written out.
const TReportColumnLine kEntryColumns[] = {
    {1, "No.", nullptr, 26, 30, R},
    {8, "No.", nullptr, 20, 20, R},
    {2, "", nullptr, 20, 20, L},
    {57, "", nullptr, 17, 17, L},
    {93, "", nullptr, 17, 17, L},
    {70, "", nullptr, 17, 17, L},
    {3, "Note", nullptr, 20, 200, L},
    {299, "Availability", "Av.", 30, 30, R},
    {98, "Entry Info", nullptr, 20, 200, L},
    {4, "Name", nullptr, 135, 180, L},
    {55, "Family Name", nullptr, 155, 155, L},
    {56, "First Name", nullptr, 145, 145, L},
    {202, "Seed", nullptr, 40, 40, R},
    {209, "Reserve", nullptr, 35, 40, R},
    {203, "Status", nullptr, 48, 50, L},
    {207, "Main\rDraw\rStatus", nullptr, 38, 50, L},
    {208, "Qual\rDraw\rStatus", nullptr, 38, 50, L},
    {7, "Member ID", nullptr, 74, 80, L},
    {50, "Para Class", "P.CL", 40, 40, L},
    {51, "Para Status", "P.St", 30, 30, L},
    {9, "Level", "L", 30, 20, L},
    {10, "Rating", "RT", 50, 40, R},
    {12, "Points", "Pts", 55, 60, R},
    {11, "Ranking", "Rnk", 35, 40, R},
    {13, "Gender", "G", 25, 20, L},
    {14, "DOB", nullptr, 70, 80, L},
    {15, "Club", nullptr, 80, 120, L},
    {16, "District", "Dis", 50, 30, L},
    {18, "County", "Cty", 50, 30, L},
    {17, "State", "St", 60, 30, L},
    {211, "Final Position", "Position", 50, 50, L},
    {59, "Play County", "Cty", 50, 30, L},
    {41, "7 day\rAcc\rPoints", "7d Acc.Pts", 55, 60, R},
    {199, "", nullptr, 10, 10, L},
    {19, "Country", "Cnty", 60, 45, L},
    {20, "Date", nullptr, 100, 100, L},
    {204, "Nat #.", nullptr, 30, 30, R},
    {22, "Signed-in", nullptr, 60, 60, L},
    {47, "Signed-in", nullptr, 55, 55, L},
    {23, "Entered", nullptr, 55, 40, C},
    {24, "Accept\rTB", nullptr, 40, 30, R},
    {25, "Seed\rTB", nullptr, 30, 30, R},
    {206, "LL\rTB", nullptr, 35, 30, R},
    {210, "Alt\rTB", nullptr, 35, 30, R},
    {26, "Sign In\rNat.Rank\r7 day", nullptr, 55, 50, R},
    {34, "Entry\rNat.Rank\r21 day", nullptr, 55, 50, R},
    {27, "Entry\rRank\r21 day", nullptr, 40, 30, R},
    {28, "Accept\rMethod", nullptr, 40, 40, L},
    {64, "Accept\rMethod", nullptr, 40, 40, L},
    {65, "Accept\rMethod", nullptr, 40, 40, L},
    {68, "Accept\rMethod", nullptr, 40, 40, L},
    {69, "Accept\rMethod", nullptr, 40, 40, L},
    {66, "Other\rCriteria", nullptr, 50, 50, R},
    {71, "Accept\rMethod", nullptr, 40, 40, L},
    {72, "Accept\rMethod", nullptr, 40, 40, L},
    {85, "Accept\rMethod", nullptr, 40, 40, L},
    {86, "Accept\rMethod", nullptr, 40, 40, L},
    {73, "Seed\rPoints\rOAG", nullptr, 60, 60, R},
    {74, "Seed\rPoints\rUsed", nullptr, 60, 60, R},
    {75, "Si\rPoints\rOAG", nullptr, 60, 60, R},
    {76, "Do\rPoints\rOAG", nullptr, 60, 60, R},
    {77, "Seed\rPoints\rUsed", nullptr, 60, 60, R},
    {87, "Seed\rRank", nullptr, 60, 60, R},
    {105, "Comb\rSeed\rRnk", nullptr, 60, 60, R},
    {88, "Actual\rRank", nullptr, 60, 60, R},
    {67, "Si Main Draw", nullptr, 50, 50, L},
    {30, "Entry\rAcc.Pts\r21 day", nullptr, 45, 45, R},
    {31, "Sign In\rAcc.Pts\r7 day", nullptr, 45, 45, R},
    {32, "Doubles\rAcc.Pts\r7 day", nullptr, 45, 45, R},
    {29, "Order", nullptr, 55, 55, L},
    {201, "Chip", nullptr, 30, 30, R},
    {33, "PR", nullptr, 25, 25, L},
    {38, "QAV\rSi Rank\r7 day", nullptr, 40, 40, R},
    {39, "QAV\rDo Rank\r7 day", nullptr, 40, 40, R},
    {107, "PRO\rSi Rank\r7 day", nullptr, 40, 40, R},
    {108, "PRO\rDo Rank\r7 day", nullptr, 40, 40, R},
    {40, "1-2 Plr\rComb.\rRank", nullptr, 40, 40, R},
    {42, "1-2 Plr\rComb\rPts", nullptr, 40, 40, R},
    {43, "Comb\rSeed\rRnk", nullptr, 45, 45, R},
    {48, "1-2 Plr\rComb.\rRank", nullptr, 35, 40, R},
    {35, "QAV Si", nullptr, 40, 40, R},
    {36, "QAV Do", nullptr, 40, 40, R},
    {112, "PRO Si", nullptr, 40, 40, R},
    {113, "PRO Do", nullptr, 40, 40, R},
    {60, "Entry\rRank\rJunior", nullptr, 40, 40, R},
    {61, "Entry\rRank\rPro", nullptr, 40, 40, R},
    {62, "Seed\rRank\rJunior", nullptr, 40, 40, R},
    {63, "Seed\rRank\rPro", nullptr, 40, 40, R},
    {109, "Seed\rRank", nullptr, 60, 60, R},
    {52, "Phone Home", nullptr, 90, 90, L},
    {53, "Phone Work", nullptr, 90, 90, L},
    {54, "Mobile", nullptr, 90, 90, L},
    {58, "Email", nullptr, 150, 150, L},
    {205, "Lost in\rRound", nullptr, 60, 60, C},
    {44, "Entry\rInfo\r21 day", nullptr, 58, 60, R},
    {45, "Sign In\rInfo\r7 day", nullptr, 58, 60, R},
    {46, "Doubles\rInfo\r7 day", nullptr, 45, 45, R},
    {110, "Singles\rInfo\r7 day", nullptr, 60, 60, R},
    {111, "Doubles\rInfo\r7 day", nullptr, 60, 60, R},
    {99, "Team Rating", nullptr, 60, 60, R},
    {81, "#Matches", "#Matches", 30, 30, R},
    {82, "#Wins", "#Wins", 30, 30, R},
    {91, "RGJUAK", "RGJUAK", 30, 30, R},
    {92, "RGSEN", "RGSEN", 30, 30, R},
    {101, "Events", "Events", 120, 120, L},
    {102, "QAV Si", "QAV Si", 30, 30, R},
    {103, "QAV Do", "QAV Do", 30, 30, R},
    {104, "MxRnk", "MxRnk", 30, 30, R},
    {83, "Age Group", "Age Group", 50, 25, R},
    {84, "Recent form", "Recent form", 50, 50, R},
    {89, "Quad", nullptr, 40, 40, L},
    {90, "Para Class", nullptr, 50, 50, L},
    {97, "Can Play up", "Can Play up", 50, 50, L},
    {96, "Passport", "Passport", 50, 50, L},
    {95, "Tennis age", "Tennis age", 50, 50, R},
    {151, "Weight Ch.", nullptr, 50, 50, L},
    {49, "Weight", nullptr, 50, 50, L},
    {114, "Play Prev. Week", nullptr, 40, 40, L},
    {115, "KZR", nullptr, 50, 50, R},
    {116, "Conf.", nullptr, 50, 50, R},
    {117, "UTR", nullptr, 50, 50, R},
    {118, "St.", nullptr, 30, 30, L},
    {119, "RR-Pos", nullptr, 50, 50, R},
    {120, "M%", nullptr, 50, 50, R},
    {121, "S%", nullptr, 50, 50, R},
    {122, "G%", nullptr, 50, 50, R},
};

// The rows are not sorted by ID: 8 and 9 stand between 5 and 6, and that is the order the columns
// get. Those two also share one caption, so only the ID tells them apart.
const TReportColumnLine kWithdrawalColumns[] = {
    {1, "No.", nullptr, 26, 30, R},
    {2, "Name", nullptr, 120, 120, L},
    {3, "Member ID", nullptr, 74, 80, L},
    {4, "Date", nullptr, 70, 70, L},
    {5, "Event\rand\rRound", nullptr, 60, 60, L},
    {8, "W/D\ror\rRet.", nullptr, 30, 30, L},
    {9, "W/D\ror\rRet.", nullptr, 30, 30, L},
    {6, "Reason", nullptr, 120, 120, L},
    {7, "Next weeks\rTournament", nullptr, 120, 120, L},
    {10, "Medical\rCertificate\rIssued", nullptr, 50, 50, L},
};

// These IDs are a numbering of their own, not a subset of the entry IDs: 102 is "Nat" here but
// "QAV Si" among the entry columns.
const TReportColumnLine kPlayerColumns[] = {
    {100, "No.", nullptr, 26, 30, R},
    {39, "Name", nullptr, 155, 155, L},
    {40, "First Name", nullptr, 145, 145, L},
    {102, "Nat", nullptr, 33, 33, L},
    {46, "Age Group", nullptr, 50, 25, L},
    {99, "Events", nullptr, 120, 120, L},
    {121, "QAV Si", nullptr, 30, 30, L},
    {122, "QAV Do", nullptr, 30, 30, L},
    {123, "MxRnk", nullptr, 30, 30, L},
};

// N is deduced from the array, so a table can grow without a count to maintain, but a plain
// pointer to rows will not compile here. Clearing first means a second Init call does not double
// the columns; it also discards whatever was added or changed in the list before.
template <std::size_t N> void ReportColumnsAddLines(TReportColumns& columns, const TReportColumnLine (&lines)[N]) {
    columns.Clear();
    for (const TReportColumnLine& l : lines)
        columns.Add(l.ID, QString::fromLatin1(l.Caption), l.PrintCaption ? QString::fromLatin1(l.PrintCaption) : QString(),
                    l.Alignment, l.Width, l.PrintWidth);
}

}  // namespace

// Copies the ID along with the looks, so the copy answers to the same ID as its source. A field
// added to the class has to be added here too, or AddColumn will silently drop it.
void TReportColumn::Assign(const TReportColumn& source) {
    Caption = source.Caption;
    // Read through the getter but stored straight in the field, so the copy holds what the source
    // reports as its print caption.
    FPrintCaption = source.PrintCaption();
    ColumnID = source.ColumnID;
    Width = source.Width;
    Alignment = source.Alignment;
    PrintWidth = source.PrintWidth;
}

// Alignment and both widths are plain ints in a row, so swapped arguments still compile. The ID is
// not checked against the columns already present. The new column is returned so that the caller
// can adjust it further.
TReportColumn* TReportColumns::Add(int columnId, const QString& caption, const QString& printCaption, int alignment,
                                   int width, int printWidth) {
    TReportColumn* c = Add();
    c->ColumnID = columnId;
    c->Caption = caption;
    c->SetPrintCaption(printCaption);
    c->Alignment = alignment;
    c->Width = width;
    c->PrintWidth = printWidth;
    return c;
}

// Adds a copy, so later changes to the source column do not reach this list. A null column adds
// nothing and gives nullptr, which the caller has to expect.
TReportColumn* TReportColumns::AddColumn(const TReportColumn* column) {
    if (!column)
        return nullptr;
    TReportColumn* c = Add();
    c->Assign(*column);
    return c;
}

// Searches from the front and returns the first match, so of two columns with the same ID the
// later one is never found. After InitEntryColumns, 299 gives "Availability"; after
// InitPlayerColumns the same call gives nullptr.
TReportColumn* TReportColumns::ItemByID(int columnId) {
    // 0 counts as "no column": a column whose ID is 0 cannot be found this way.
    if (columnId == 0)
        return nullptr;
    for (TReportColumn* c : *this)
        if (c->ColumnID == columnId)
            return c;
    return nullptr;
}

void TReportColumns::InitEntryColumns() { ReportColumnsAddLines(*this, kEntryColumns); }

// The captions are fixed when this runs. If the sport changes afterwards, the list keeps the old
// ones until it is filled again.
void TReportColumns::InitMatchColumns() {
    const TTournament* t = Tournament();
    // A list without a tournament is still filled, with 0 taken as the sport.
    const int sport = t ? t->Settings.Sport : 0;
    // Not static, unlike the other tables: a static array would keep the captions of the first
    // sport it was built for. Columns 13 and 14 read "Referee" and "Marker" for squash, "Umpire"
    // and "Assistant-Umpire" for table tennis, and "Umpire" and "Service Judge" for other sports.
    const TReportColumnLine lines[] = {
        {1, "ID", nullptr, 30, 30, L},
        {6, "Time", nullptr, 50, 50, L},
        {2, "Event", nullptr, 150, 150, L},
        {3, "Nr", "Nr", 40, 40, L},
        {7, "", nullptr, 40, 40, L},  // the court caption, which nothing sets
        {8, "Location", nullptr, 100, 100, L},
        {9, "Round", nullptr, 40, 40, L},
        {4, "Team 1", nullptr, 260, 260, L},
        {5, "Team 2", nullptr, 260, 260, L},
        {10, "Score", nullptr, 140, 140, L},
        {11, "Duration", "Dur.", 30, 30, L},
        {13, sport == spSquash ? "Referee" : "Umpire", nullptr, 120, 120, L},
        {14, sport == spSquash ? "Marker" : (sport == spTableTennis ? "Assistant-Umpire" : "Service Judge"), nullptr, 120, 120, L},
        {20, "Start", nullptr, 50, 50, L},
        {21, "Finish", nullptr, 50, 50, L},
    };
    // The loader copies the values and texts into the columns, so nothing refers to the local
    // array once this returns.
    ReportColumnsAddLines(*this, lines);
}

void TReportColumns::InitWithdrawalColumns() { ReportColumnsAddLines(*this, kWithdrawalColumns); }

void TReportColumns::InitPlayerColumns() { ReportColumnsAddLines(*this, kPlayerColumns); }

}  // namespace orvane
