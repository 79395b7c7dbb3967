// The draw view's cell contents: just before a cell is painted (or exported) its typed items are filled
// from the present state of the node in the cell, and the cell's colour from the node's highlight and
// from the current selection. Nothing is stored between paints.
#include "views/draw/orvane_draw.h"

#include "model/core/tournament.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"
#include "model/reference/date_display.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace orvane {

namespace {

const QColor RelatedColor{240, 240, 240};    // cells related to the selection
const QColor SameEntryColor{241, 247, 254};  // other cells of the selected entry
const QColor SourceTextColor{64, 192, 64};   // the source of an empty template line

bool IsRoundRobinType(int t) {
    return t == dtRoundRobin || t == dtRoundRobinHomeAndAway || t == dtRoundRobin3Times ||
           t == dtRoundRobin4Times || t == dtRoundRobin5Times || t == dtRoundRobin6Times;
}

int Darkened(int component) { return static_cast<int>(std::nearbyint(component * 65 / 100.0)); }

// Integer division drops the last three digits, so a Planning of 3002 gives 3000. The -1 for no
// match is not a multiple of 1000, so a real match cannot produce it.
int DivisionCode(const TMatch* m) { return m ? m->Planning() / 1000 * 1000 : -1; }

}  // namespace

// Numbers outside 1 to 6, 0 included, give black, so the callers here test for 0 before using the
// result as a background. With darken, each component is cut to 65 percent and rounded: 255, 216,
// 56 becomes 166, 140, 36.
QColor TOrvaneDraw::HighlightColor(int highlight, bool darken) {
    QColor c;
    switch (highlight) {
    case 1: c = QColor(255, 216, 56); break;
    case 2: c = QColor(255, 121, 171); break;
    case 3: c = QColor(251, 173, 75); break;
    case 4: c = QColor(29, 172, 230); break;
    case 5: c = QColor(92, 225, 184); break;
    case 6: c = QColor(197, 107, 255); break;
    default: c = QColor(0, 0, 0); break;
    }
    if (darken)
        c = QColor(Darkened(c.red()), Darkened(c.green()), Darkened(c.blue()));
    return c;
}

// Whatever is assigned here replaces the highlight colour already in the cell; a cell unrelated to
// the selection keeps it. The round robin rules work from the current cell's tag, the other rules
// from the selected match, which may be null.
void TOrvaneDraw::ColourForSelection(TOrvaneTableCell* cell, TMatch* node) {
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    const int T = current ? current->Tag : 0;
    TMatch* S = SelectedMatch();
    const int type = FDraw->DrawType();
    const int size = FDraw->DrawSize();
    if (IsRoundRobinType(type)) {
        int col = T % 1000;
        int line = T / 1000;
        if (col != 0) {
            if (cell->Tag == line * 1000)
                cell->Color = RelatedColor;
            // Columns beyond the draw size count as repeats of the earlier ones. With a size of 0
            // the loop would never end, hence the test.
            while (size > 0 && col > size)
                col -= size;
            if (cell->Tag == col * 1000)
                cell->Color = RelatedColor;
        } else if (size > 0) {
            // The current cell has column 0 here and stands for a whole line, so a cell matches
            // when its line or its column folds to that number. With size 4 and a current tag of
            // 2000, tag 3006 matches because column 6 folds to 2, while 3004 does not.
            int tagCol = cell->Tag % 1000;
            int tagLine = cell->Tag / 1000;
            while (line > size)
                line -= size;
            while (tagCol > size)
                tagCol -= size;
            while (tagLine > size)
                tagLine -= size;
            if (line == tagLine || line == tagCol)
                cell->Color = RelatedColor;
        }
    } else if (type == dtSwissLadder) {
        // A source with Planning 4002 marks the cell tagged 4000.
        if (S && (cell->Tag == DivisionCode(S->Source1()) || cell->Tag == DivisionCode(S->Source2())))
            cell->Color = RelatedColor;
    } else if (S && S->Entry() && node->Entry() == S->Entry()) {
        // The selected node must have an entry, or two empty positions would count as the same
        // one.
        cell->Color = SameEntryColor;
    }
    if (!S)
        return;
    // Checked last, so this colour wins over the one for the same entry. Outside a progressive
    // knockout, only the position receiving the loser of the selected match's first source is
    // marked.
    if (type == dtProgressiveKnockout) {
        for (const TMatch* related : {S->WinnerTo(), S->LoserTo(), S->Source1(), S->Source2()})
            if (related && cell->Tag == related->Planning())
                cell->Color = RelatedColor;
    } else if (S->Source1() && S->Source1()->LoserTo() && cell->Tag == S->Source1()->LoserTo()->Planning()) {
        cell->Color = RelatedColor;
    }
}

// A position reached over a bye was not played: its winner is set, but there is no score and no
// status, so the score line stays empty rather than reading as a played "0-0" (which the tournament's
// "0-0" option would make of a decided node without points).
QString TOrvaneDraw::ByeScoreLine(TMatch* node) const {
    const bool byBye = node->Winner() != 0 && node->ScoreStatus() == 0 && !node->HasScore() &&
                       ((node->Source1() && node->Source1()->IsBye()) || (node->Source2() && node->Source2()->IsBye()));
    return byBye ? QString() : node->ScoreLine(PrintScheduledMatches, PrintScheduledDate);
}

// Takes the first case that applies: entry, link, Monrad source, play time, plain source name.
// Outside Monrad, an open position with a play time gets an empty text when PrintScheduledMatches
// is off, not its source name.
QString TOrvaneDraw::PositionSummary(TMatch* node) const {
    const TTournament* t = Tournament();
    const bool monrad = FDraw && FDraw->DrawType() == dtMonrad;
    QString text;
    if (TEntry* entry = node->Entry()) {
        if (entry->Player1())
            text = entry->Player1()->FormatName();
        if (FDraw)
            if (TStageEntry* se = entry->StageEntries().FindStage(FDraw->Stage()))
                text += QStringLiteral(" [%1]").arg(se->Seed());
        if (entry->Player2())
            text += QStringLiteral("\n") + entry->Player2()->FormatName();
        else if (entry->PartnerWanted())
            text += QStringLiteral("\n") + QStringLiteral("<Partner Wanted>");
        // Winner 1 or 3 adds Score(), winner 2 adds ReverseScore(), and any other value adds no
        // score line.
        if (monrad) {
            if (node->Winner() == 1 || node->Winner() == 3)
                text += QStringLiteral("\r\n") + node->Score();
            else if (node->Winner() == 2)
                text += QStringLiteral("\r\n") + node->ReverseScore();
        }
    } else if (node->Link()) {
        text = node->Link()->Name();
    } else if (monrad) {
        text = node->SourceName(false);
        if (!node->IsLoser()) {
            text += QStringLiteral("\r\n");
            if (t && t->Settings.ShowMatchNrsInDraws)
                text += QStringLiteral("%1: ").arg(node->MatchNrStr());
            if (PrintScheduledMatches && node->PlayTime().Value != 0)
                text += DateDisplayText(node->PlayTime()) + QStringLiteral(" ") + TimeDisplayText(node->PlayTime());
        }
    } else if (node->PlayTime().Value != 0) {
        if (PrintScheduledMatches)
            text = DateDisplayText(node->PlayTime()) + QStringLiteral(" ") + TimeDisplayText(node->PlayTime());
    } else {
        text = node->SourceName(false);
    }
    return text;
}

// Serves the cells that carry no match. If the rank is outside the ranking list, the item keeps
// the text it already had.
void TOrvaneDraw::FillStandingsItem(TOrvaneTableCell* cell, TOrvaneTableCellItem& item) {
    if (!FDraw)
        return;
    if (item.ItemType == 11) {
        item.Text = FDraw->IsCalculated() ? QStringLiteral("Standings")
                                          : QStringLiteral("Standings") + QStringLiteral(" - %1").arg(QStringLiteral("Manual"));
        return;
    }
    // The thousands of the tag are the rank, whatever the sign: 3000 and -3000 both give rank 3,
    // which is index 2 in the list.
    const int rank = std::abs(cell->Tag) / 1000;
    TMatchList& ranking = FDraw->RankingList();
    if (rank < 1 || rank > ranking.Count())
        return;
    const TMatch* ranked = ranking.Get(rank - 1);
    if (!ranked)
        return;
    if (item.Tag == 1) {
        const TEntry* entry = ranked->Entry();
        QString text;
        if (entry && entry->Player1()) {
            text = entry->Player1()->FormatName();
            if (entry->Player2())
                text += QStringLiteral("\n") + entry->Player2()->FormatName();
        }
        item.Text = text;
    } else {
        item.Text = ranked->StandingValue(item.Tag) + (item.Tag == 0 ? QStringLiteral(" ") : QString());
    }
}

// The background is settled in rising priority: window colour, highlight, selection, then the
// match's own highlight for round robin scores. The painter only decides whether texts are
// measured, so it may be null.
void TOrvaneDraw::UpdateCellInformation(TOrvaneTableCell* cell, QPainter* painter) {
    if (!cell)
        return;
    // The cast is unchecked, so Data must hold a TMatch or null.
    auto* node = static_cast<TMatch*>(cell->Data);
    if (!node) {
        for (const auto& item : cell->Items())
            if (item->ItemType == 6 || item->ItemType == 11)
                FillStandingsItem(cell, *item);
        return;
    }
    const TTournament* t = Tournament();
    const bool seedsBold = t && t->Settings.ShowSeedsBold;
    for (const auto& itemPtr : cell->Items()) {
        TOrvaneTableCellItem& item = *itemPtr;
        // The colour is rebuilt for each item, so in a cell with several items the last one
        // decides.
        cell->Color = clWindow;
        if (node->Highlight() != 0)
            cell->Color = HighlightColor(node->Highlight(), false);
        if (!IsPrinting() && FDraw)
            ColourForSelection(cell, node);

        // The width of a text in the item's font, for the names that shorten to initials.
        auto nameLine = [&](bool second) {
            // Black is set again each time because case 10 may have turned this item green while
            // the position had no entry.
            item.FontColor = clBlack;
            item.FontBold = seedsBold && node->HasSeed();
            TMatch::TTextWidth measure;
            QFont font = Font();
            // FontBold must be set before this point, since bold text is wider and has to be
            // measured as such. Without a painter, or when exporting, measure stays empty.
            if (painter && !Exporting()) {
                font.setPointSize(item.FontSize);
                font.setBold(item.FontBold);
                measure = [font](const QString& s) { return QFontMetrics(font).horizontalAdvance(s); };
            }
            item.Text = second ? node->Player2Line(measure, cell->Width(), PrintScheduledMatches, PrintScheduledDate)
                               : node->Player1Line(measure, cell->Width(), PrintScheduledMatches, PrintScheduledDate);
        };
        switch (item.ItemType) {
        case 1: nameLine(false); break;
        case 10:
            if (node->Entry()) {
                nameLine(false);
            } else {
                if (node->Source1())
                    item.FontColor = SourceTextColor;
                item.Text = node->SourceName(true);
            }
            break;
        case 2: nameLine(true); break;
        case 3:
            item.Text = ByeScoreLine(node);
            // In a round robin the highlight comes from whichever of the node and its reverse is
            // the match, so both cells show the same colour. It is applied after the selection
            // colour and replaces it.
            if (FDraw && IsRoundRobinType(FDraw->DrawType())) {
                const TMatch* shown = node->IsMatch() ? node : node->ReverseMatch();
                if (shown && shown->Highlight() != 0)
                    cell->Color = HighlightColor(shown->Highlight(), false);
            }
            break;
        case 5: item.Text = PositionSummary(node); break;
        case 7:
            if (node->IsBye() && node->IsConsolation() && FDraw && FDraw->Consolation() == 5)
                item.Text.clear();
            else
                item.Text = node->SourceName(false);
            break;
        case 8: {
            QString text;
            // Printing follows PrintOfficials, the screen follows the tournament's ShowOfficials,
            // and an export gets no official. The text is assigned even when empty, so an old name
            // disappears.
            if (node->Official1() && !Exporting()) {
                const bool show = IsPrinting() ? PrintOfficials : (t && t->Settings.ShowOfficials);
                if (show)
                    text = node->Official1()->InitialName();
            }
            item.Text = text;
            break;
        }
        case 9: item.Text = node->WinnerTo() ? ByeScoreLine(node->WinnerTo()) : QString(); break;
        default:
            // The last digit picks the player, so 161 and 162 pass while 160 does not.
            if (item.ItemType >= 101 && item.ItemType <= 242 && item.ItemType % 10 >= 1 && item.ItemType % 10 <= 2) {
                QString text;
                int image = -1, state = -1;
                UpdateExtraColumnInformation(node, item.ItemType, text, image, state);
                item.Text = text;
                item.ImageIndex = image;
                item.StateIndex = state;
            }
            break;
        }
    }
}

// Reads the type as a column number times ten plus the player: 162 is column 16, the club, for
// player 2. The outputs are reset first, so an early return or an unknown column leaves an empty
// text and -1 in both indexes.
void TOrvaneDraw::UpdateExtraColumnInformation(TMatch* match, int cellType, QString& text, int& imageIndex,
                                               int& stateIndex) {
    text.clear();
    imageIndex = -1;
    stateIndex = -1;
    TEntry* entry = match ? match->Entry() : nullptr;
    if (!entry)
        return;
    const TEvent* event = FDraw ? FDraw->Event() : nullptr;
    // The status belongs to the entry, so it is handled before a player is chosen. Type 132 goes
    // on to the switch, which has no case 13, and stays empty.
    if (cellType == 131) {
        if (FDraw)
            if (TStageEntry* se = entry->StageEntries().FindStage(FDraw->Stage()))
                text = se->StatusName();
        return;
    }
    const int which = cellType % 10;
    TPlayer* player = which == 1 ? entry->Player1() : which == 2 ? entry->Player2() : nullptr;
    if (!player)
        return;
    const TTournament* t = Tournament();
    switch (cellType / 10) {
    case 10: text = player->MemberID(); break;
    case 11: text = player->EventLevelAsString(event); break;
    case 12:
        if (player->DateOfBirth().Value != 0)
            text = ModelDateText(player->DateOfBirth());
        break;
    case 14: text = player->EventRankingAsString(event); break;
    case 15:
        if (player->Club() && player->Club()->District())
            text = player->Club()->District()->Code();
        break;
    case 16:
        if (player->Club())
            text = player->Club()->DisplayName();
        break;
    // TDrawColumns::Init titles this column County or State by the same orgROQ test, so the two
    // must change together.
    case 17:
        if (t && t->Settings.Organization == orgROQ)
            text = player->County() ? player->County()->Code() : QString();
        else
            text = player->State();
        break;
    case 18:
        if (player->Country())
            text = player->Country()->Code();
        break;
    case 19:
        if (player->Country())
            imageIndex = player->Country()->ImageIndex();
        break;
    case 21: text = player->EventRatingAsString(event); break;
    case 22: text = player->City(); break;
    case 23:
        // The star and the event names are joined by two spaces. This draw's own event, inactive
        // entries and entries without an event are left out.
        if (player->PlaysPreviousWeek())
            text = QStringLiteral("*");
        for (TEntry* other : player->Entries()) {
            if (!other || other->Event() == event || !other->Active() || !other->Event())
                continue;
            if (!text.isEmpty())
                text += QStringLiteral("  ");
            text += other->Event()->FullName();
        }
        break;
    case 24: text = player->EventKZRAsString(event); break;
    default: break;
    }
}

}  // namespace orvane
