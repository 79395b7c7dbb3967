/*
 * Fills the statistic catalogue from one fixed table, making a fresh record for each row in table
 * order. Other code finds the records by id, since titles repeat: 9, 15 and 19 are all "Games
 * For".
 */
#include "model/sport/stat.h"

namespace orvane {

void TStats::InitStats() {
    struct TStatDef {
        int32_t ID;
        const char* Title;
        const char* Caption;
        int32_t Width;
        int32_t Columns, Left, Right;
    };
    // The last five rows are composed columns that name their two halves by id: 51 joins 7 and 8,
    // sets for and sets against. Each half needs a row of its own in this table.
    static const TStatDef kStats[] = {
        {2, "Match Points", "Pts", 45, 1, 0, 0},
        {3, "Num. Played", "Pl.", 30, 1, 0, 0},
        {4, "Matches Won", "Won", 30, 1, 0, 0},
        {23, "BHZ", "BHZ", 30, 1, 0, 0},
        {5, "Matches Draw", "Drw", 30, 1, 0, 0},
        {6, "Matches Lost", "Lst", 30, 1, 0, 0},
        {7, "Sets For", "S+", 45, 1, 0, 0},
        {8, "Sets Against", "S-", 45, 1, 0, 0},
        {9, "Games For", "G+", 45, 1, 0, 0},
        {10, "Games Against", "G-", 45, 1, 0, 0},
        {11, "Set Difference", "SD", 45, 1, 0, 0},
        {12, "Game Difference", "GD", 45, 1, 0, 0},
        {13, "Set Ratio", "SRatio", 45, 1, 0, 0},
        {14, "Game Ratio", "GRatio", 45, 1, 0, 0},
        {24, "Match Percentage", "M%", 45, 1, 0, 0},
        {21, "Set Percentage", "S%", 45, 1, 0, 0},
        {22, "Game Percentage", "G%", 45, 1, 0, 0},
        {15, "Games For", "M+", 45, 1, 0, 0},
        {16, "Games Against", "M-", 45, 1, 0, 0},
        {19, "Games For", "G+", 45, 1, 0, 0},
        {20, "Games Against", "G-", 45, 1, 0, 0},
        {17, "Sets For", "S+", 45, 1, 0, 0},
        {18, "Sets Against", "S-", 45, 1, 0, 0},
        {51, "Sets", "Sets", 70, 3, 7, 8},
        {52, "Games", "Games", 70, 3, 9, 10},
        {53, "Matches", "Matches", 70, 3, 15, 16},
        {54, "Sets", "Sets", 70, 3, 17, 18},
        {55, "Games", "Games", 70, 3, 19, 20},
    };
    // Emptying first keeps a second call from doubling the rows. Captions return to those of the
    // table, so a sport's plan has to be applied again afterwards.
    Clear();
    for (const TStatDef& def : kStats) {
        TStat* stat = Add();
        stat->SetStatID(def.ID);
        stat->SetTitle(QString::fromLatin1(def.Title));
        stat->SetCaption(QString::fromLatin1(def.Caption));
        stat->SetWidth(def.Width);
        stat->SetColumns(def.Columns);
        stat->SetStatIDLeft(def.Left);
        stat->SetStatIDRight(def.Right);
    }
}

}  // namespace orvane
