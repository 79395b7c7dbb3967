// The score entry's parser of typed scores with the moves and checks around it: the first eight
// bytes choose the sport, the scoring format (set types from the known ones or any), the default
// score, the switches, the winner and the score status; every further byte is a move, a click or
// the start of a text typed (pasted) into the current cell. Then the score is checked and shown.
#include "editors/score/score_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

int SetTypeOf(uint8_t b) {
    static const int known[] = {0,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109,  110,  111,  112, 113, 114,
                                203, 204, 205, 206, 299, 300, 301, 302, 303, 304, 305,  306,  307,  308, 309, 351,
                                399, 999, 1101, 1102};
    constexpr int count = static_cast<int>(sizeof known / sizeof known[0]);
    return b < 2 * count ? known[b % count] : (b - 2 * count) * 37 - 1000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvane;
    using namespace orvane::editors;
    if (size < 8)
        return 0;
    TScoreEntry e;
    e.Context.Sport = data[0] % 20;
    e.Context.PointsType = data[7] & 0x80 ? 2 : 0;
    e.Context.DefaultScore = data[4] % 32;
    e.SetFormat(TSetFormat{data[1] % 9, SetTypeOf(data[2]), SetTypeOf(data[3]), data[4] / 8});
    e.AutoComplete = data[5] & 1;
    e.TieBreak = data[5] & 2;
    e.Show0_0 = data[5] & 4;
    e.AllPlayersPresent = data[5] & 8;
    e.Winner = (data[5] >> 4) % 4;
    e.ScoreStatus = data[6] % 20;
    for (size_t i = 8; i < size; ++i) {
        const uint8_t op = data[i];
        switch (op % 16) {
        case 0: e.DoHome(); break;
        case 1: e.DoEnd(); break;
        case 2: e.DoLeft(); break;
        case 3: e.DoRight(); break;
        case 4: e.DoUp(); break;
        case 5: e.DoDown(); break;
        case 6: e.CommitAutoComplete(); break;
        case 7: e.ResetAutoScore(); break;
        case 8:
            if (i + 2 < size) {
                e.SetEditPosition(e.CellAt(data[i + 1] - 20, data[i + 2] - 20, 200, 60, 18));
                i += 2;
            }
            break;
        default: {
            // A text of up to 16 characters as typed or pasted, digits and anything else.
            const size_t n = std::min<size_t>(op / 16 + 1, size - i - 1);
            const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + i + 1), static_cast<qsizetype>(n));
            const TScoreEntry::TTyped typed = e.Type(text);
            for (QChar c : typed.Text)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    std::abort();  // the cleaned text holds digits only
            i += n;
        }
        }
        const TScoreCell cell = e.EditPosition();
        if (cell.X < 1 || cell.X > e.NumSets() || cell.Y < 1 || cell.Y > 3)
            std::abort();  // the current cell left the format
        e.CellText(cell);
    }
    for (int set = 1; set <= e.NumSets(); ++set) {
        e.ShowSet(set);
        e.SetComplete(set);
        e.AutoCompleted(set);
    }
    e.IsEmpty();
    e.WinnerFromScore();
    e.WinnerContradictsScore();
    const int result = e.CheckWinner();
    if (result < 0 || result > 2)
        std::abort();
    return 0;
}
