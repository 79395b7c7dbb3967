// The draw view under keys and mouse: the cursor follows the bracket (Right to the match the winner
// goes to, Left back to where a line comes from), and the entry and match commands act on the node of
// the current cell through the node's own operations, which fire the tournament's events that the main
// window answers with its windows. A command whose event no window answers is disabled and its key
// does nothing, as the node's own operation would.
#include "views/draw/orvane_draw.h"

#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/core/tournament_log.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "views/designer/designer_math.h"

#include <exception>

namespace orvane {

using ST = TOrvaneDrawSubType;

namespace {

bool BracketFamily(int type) {
    // The types in which Left and Right follow the links between nodes the same way in every
    // section. Compass and matchplay are not listed because their odd sections run the other way.
    return type == dtElimination || type == dtMonrad || type == dtQualifyingDraw ||
           type == dtContinuousFeedIn || type == dtAMT || type == dtRankingSystem16_5 ||
           type == dtDoubleElimination;
}

// The node's information, one line each ended by CR LF: its codes and numbers, its places in the
// draw, its predicates, its occupant, its court and its order-of-play lines.
QString NodeInformation(const TMatch& m) {
    // A missing node is shown as 0, so the source and destination lines are present for every
    // node.
    const auto code = [](const TMatch* node) { return QString::number(node ? node->Planning() : 0); };
    const auto truth = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    static const char* const drawTypes[] = {"MAIN", "PLAYOFF", "CONSOLATION"};
    const int drawType = m.MatchDrawType();
    QStringList lines;
    lines << QStringLiteral("ID: %1").arg(m.ID()) << QStringLiteral("Planning: %1").arg(m.Planning())
          << QStringLiteral("Winner: %1").arg(m.Winner()) << QStringLiteral("Round: %1").arg(m.RoundNr())
          << QStringLiteral("RoundName: ") + m.RoundName() << QStringLiteral("MatchNr: %1").arg(m.MatchNr())
          << QStringLiteral("FixtureMatchNr: %1").arg(m.FixtureMatchNr())
          << QStringLiteral("MatchOrder: %1").arg(m.MatchOrder())
          << QStringLiteral("RoundsToFinal: %1").arg(m.MaxRoundsToFinal(false, false, true))
          << QStringLiteral("MatchDrawType : ") + QLatin1String(drawTypes[drawType >= 0 && drawType <= 2 ? drawType : 0])
          << QStringLiteral("Section: %1").arg(m.EliminationSection()) << QStringLiteral("Source1: ") + code(m.Source1())
          << QStringLiteral("Source2: ") + code(m.Source2()) << QStringLiteral("WinnerTo: ") + code(m.WinnerTo())
          << QStringLiteral("LoserTo: ") + code(m.LoserTo()) << QStringLiteral("Playable : ") + truth(m.IsPlayable())
          << QStringLiteral("IsMatch : ") + truth(m.IsMatch()) << QStringLiteral("IsLoser : ") + truth(m.IsLoser());
    const TMatch* reverse = m.ReverseMatch();
    lines << QStringLiteral("ReverseMatch : ") + (reverse ? QString::number(reverse->Planning()) : QStringLiteral("-"))
          << QStringLiteral("ReverseHomeAway : ") + (m.ReverseHomeAway() ? QStringLiteral("YES") : QStringLiteral("NO"));
    // This line appears just for a node with an entry, so the number of lines varies.
    if (m.Entry())
        lines << QStringLiteral("Matchmatches for entry : %1").arg(m.Entry()->MaxMatchesToFinal());
    lines << QStringLiteral("Entry : ") + (m.Entry() ? QString::number(m.Entry()->ID()) : QStringLiteral("-"))
          << QStringLiteral("Link : ") + (m.Link() ? QString::number(m.Link()->ID()) : QStringLiteral("-"))
          << QStringLiteral("Court : ") + (m.Court() ? m.Court()->Name() : QString())
          << QStringLiteral("Location : ") + (m.Location() ? m.Location()->Name() : QString())
          << QStringLiteral("OOP : %1").arg(const_cast<TMatch&>(m).OrderOfPlayItems().Count());
    // The join puts CR LF between lines, and the extra one ends the last line too.
    const QString crlf = QStringLiteral("\r\n");
    return lines.join(crlf) + crlf;
}

}  // namespace

TMatch* TOrvaneDraw::SelectedMatch() const {
    // Data is cast without a check: a cell in this view may hold nothing there but a TMatch
    // pointer or null. Silent on an empty cell, which suits the enabling tests and cursor moves.
    const TOrvaneTableCell* cell = GetCell(Col(), Row());
    return cell ? static_cast<TMatch*>(cell->Data) : nullptr;
}

TMatch* TOrvaneDraw::CommandNode() const {
    // The commands' way to the current node: it tells the user when the cell has none. A caller
    // still has to test for nullptr, but need not give a message itself.
    TMatch* node = SelectedMatch();
    if (!node)
        MessageSink().ShowMessage(NoMatchText);
    return node;
}

TMatch* TOrvaneDraw::AsMatch(TMatch* node) {
    if (!node)
        return nullptr;
    // For commands that need a real match. A node that is not one is replaced by its reverse if
    // that is a match, and otherwise the result is nullptr and the command does nothing.
    if (node->IsMatch())
        return node;
    TMatch* reverse = node->ReverseMatch();
    return reverse && reverse->IsMatch() ? reverse : nullptr;
}

TMatch* TOrvaneDraw::Resolved(TMatch* node) {
    // More lenient than AsMatch: a node that is not a match gives its reverse, whatever that is,
    // or else itself. Clearing and deleting use it because they also work on positions that hold
    // just an entry, a link or a bye.
    if (!node || node->IsMatch())
        return node;
    TMatch* reverse = node->ReverseMatch();
    return reverse ? reverse : node;
}

bool TOrvaneDraw::DialogAvailable(TDrawCommand command) const {
    const TTournament* t = Tournament();
    // Without a tournament every command is unavailable, including those that need no window.
    if (!t)
        return false;
    switch (command) {
    // The node offers consolation entries through the same entry choice.
    case TDrawCommand::dcSelectEntry:
    // All three entry choices depend on the one FOnSelectEntry handler.
    case TDrawCommand::dcSelectConsolationEntry:
    case TDrawCommand::dcInsertFirstMatchConsolationEntry: return bool(t->FOnSelectEntry);
    case TDrawCommand::dcMatchProperties: return bool(t->FOnMatchProperties);
    case TDrawCommand::dcPlanMatch: return bool(t->FPlanEvent);
    case TDrawCommand::dcShowMatch: return bool(t->FShowMatchEvent);
    case TDrawCommand::dcShowOOPMatch: return bool(t->FShowOOPMatchEvent);
    case TDrawCommand::dcReplacePartner: return bool(t->FOnReplacePartner);
    case TDrawCommand::dcEntryProperties: return bool(t->FOnEntryProperties);
    case TDrawCommand::dcStageEntryProperties: return bool(t->FOnStageEntryProperties);
    default: return true;  // the commands that work without a window
    }
}

bool TOrvaneDraw::Unavailable(TDrawCommand command) const { return !DialogAvailable(command); }

bool TOrvaneDraw::CommandEnabled(TDrawCommand command) const {
    // The tests run from general to particular: draw, then tournament and window, then node.
    // Forwarding byes concerns the whole draw, so it is answered before a node is asked for.
    if (!FDraw)
        return false;
    if (command == TDrawCommand::dcForwardByes)
        return true;
    if (!DialogAvailable(command))
        return false;
    TMatch* node = SelectedMatch();
    if (!node)
        return false;
    // These conditions repeat the guards in the command methods, because keys call those methods
    // without asking here. Change both together, or a menu item and its key will disagree.
    switch (command) {
    case TDrawCommand::dcSelectEntry: return !node->Source1();
    case TDrawCommand::dcSelectConsolationEntry: return FDraw->Consolation() != 6 && !node->Source1();
    case TDrawCommand::dcInsertFirstMatchConsolationEntry: return FDraw->Consolation() == 2 && node->IsLoser();
    case TDrawCommand::dcMatchProperties:
    case TDrawCommand::dcPlanMatch:
    case TDrawCommand::dcShowMatch:
    case TDrawCommand::dcShowOOPMatch: return AsMatch(node) != nullptr;
    case TDrawCommand::dcReplacePartner: return !node->Source1() && IsDoubles() && node->Entry() && node->Entry()->Player2();
    case TDrawCommand::dcEntryProperties:
    case TDrawCommand::dcStageEntryProperties: return node->Entry() != nullptr;
    case TDrawCommand::dcSwitch12: return IsDoubles() && node->Entry();
    // The three cases that ClearMatch handles: a match with sources, a position with an entry or
    // link, and a shown bye. Resolved cannot give nullptr here, as node was tested above.
    case TDrawCommand::dcClearMatch: {
        TMatch* m = Resolved(node);
        return m->Source1() || m->Entry() || m->Link() || m->ShowBye();
    }
    case TDrawCommand::dcDeleteEntry: {
        TMatch* m = Resolved(node);
        return m->Entry() || m->Link();
    }
    default: return false;
    }
}

// ---- Keys and mouse

void TOrvaneDraw::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The base class handles the key first, so the commands below act on the cell that is current
    // after that.
    TCustomOrvaneTable::KeyDown(key, modifiers);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrlAltShift = ctrl && shift && modifiers.testFlag(Qt::AltModifier);
    switch (key) {
    // Plain Enter acts according to the kind of node; with Ctrl it goes straight to the
    // first-match consolation entry.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl)
            InsertFirstMatchConsolationEntry();
        else
            DrawEnter();
        break;
    case Qt::Key_Delete: ClearMatch(); break;
    case Qt::Key_F5:
        // The debug commands need Ctrl, Alt and Shift together; with fewer the key just repaints.
        if (ctrlAltShift)
            ShowDebugInfo();
        break;
    case Qt::Key_Z:
        if (ctrlAltShift)
            ShowXSL();
        break;
    case Qt::Key_F6:
        if (shift)
            ShowOOPMatch();
        else
            ShowMatch();
        break;
    case Qt::Key_F7: PlanMatch(); break;
    case Qt::Key_F12: ReplacePartner(); break;
    default: break;
    }
    // Reached for every key, also those without a command here, so a command started by a key
    // needs no repaint of its own.
    Repaint();
}

void TOrvaneDraw::DblClick() {
    TCustomOrvaneTable::DblClick();
    DrawEnter();
}

// ---- Commands

void TOrvaneDraw::DrawEnter() {
    // Uses SelectedMatch rather than CommandNode, so Enter or a double click on an empty cell
    // gives no message.
    TMatch* node = SelectedMatch();
    if (!node || !FDraw)
        return;
    // Tells an entry's place from a match. In a Swiss ladder a planning number ending in 000 is
    // the entry's line: 3000 is a place, 3002 a result. In other draws a place is a node that no
    // source feeds.
    const bool position = FDraw->DrawType() == dtSwissLadder ? node->Planning() % 1000 == 0 : !node->Source1();
    if (!position) {
        MatchProperties();
        return;
    }
    // Places can be filled this way in the main draw and the consolation. In the other sub types
    // Enter on a place does nothing.
    if (FDrawSubType == ST::odMain) {
        if (!Unavailable(TDrawCommand::dcSelectEntry))
            node->SelectEntry();
    } else if (FDrawSubType == ST::odConsolation) {
        SelectConsolationEntry();
    }
}

void TOrvaneDraw::SelectEntry() {
    TMatch* node = CommandNode();
    if (node && !node->Source1() && !Unavailable(TDrawCommand::dcSelectEntry))
        node->SelectEntry();
}

void TOrvaneDraw::SelectConsolationEntry() {
    TMatch* node = CommandNode();
    // The kind of consolation is tested before the handler, and a node fed by a source is refused
    // because it gets its entry from that source.
    if (node && FDraw && FDraw->Consolation() != 6 && !node->Source1() &&
        !Unavailable(TDrawCommand::dcSelectConsolationEntry))
        node->SelectConsolationEntry();
}

void TOrvaneDraw::InsertFirstMatchConsolationEntry() {
    TMatch* node = CommandNode();
    // Calls the same node operation as SelectConsolationEntry, under other conditions: consolation
    // kind 2 and a loser node. Whether the node has a source does not matter here.
    if (node && FDraw && FDraw->Consolation() == 2 && node->IsLoser() &&
        !Unavailable(TDrawCommand::dcInsertFirstMatchConsolationEntry))
        node->SelectConsolationEntry();
}

void TOrvaneDraw::MatchProperties() {
    // CommandNode has already told the user about an empty cell. A node that AsMatch cannot turn
    // into a match is passed over without a message. The three commands below work the same way.
    if (TMatch* m = AsMatch(CommandNode()); m && !Unavailable(TDrawCommand::dcMatchProperties))
        m->Properties();
}

void TOrvaneDraw::PlanMatch() {
    if (TMatch* m = AsMatch(CommandNode()); m && !Unavailable(TDrawCommand::dcPlanMatch))
        m->Plan();
}

void TOrvaneDraw::ShowMatch() {
    if (TMatch* m = AsMatch(CommandNode()); m && !Unavailable(TDrawCommand::dcShowMatch))
        m->Show();
}

void TOrvaneDraw::ShowOOPMatch() {
    if (TMatch* m = AsMatch(CommandNode()); m && !Unavailable(TDrawCommand::dcShowOOPMatch))
        m->ShowOOP();
}

void TOrvaneDraw::ShowDebugInfo() {
    // Takes the node as it is, without going to its reverse, so the text describes the very cell
    // under the cursor.
    if (TMatch* node = CommandNode())
        ShowText(QStringLiteral("Match Information"), NodeInformation(*node));
}

// The rows go to a window to read or copy, not to a file at a fixed place. A layout the export cannot
// read is told, and nothing is shown.
void TOrvaneDraw::ShowXSL() {
    QStringList rows;
    // The export may throw on a layout it cannot read. The return in the handler keeps half-filled
    // rows from being shown.
    try {
        AsXSL(&rows);
    } catch (const std::exception& e) {
        MessageSink().ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    ShowText(QStringLiteral("XSL"), rows.join(QLatin1Char('\n')));
}

void TOrvaneDraw::ShowText(const QString& caption, const QString& text) {
    // The text goes to the window's handler if there is one, otherwise to the message sink, which
    // gets no caption.
    if (FOnShowText)
        FOnShowText(caption, text);
    else
        MessageSink().ShowMessage(text);
}

void TOrvaneDraw::Switch12() {
    TMatch* node = CommandNode();
    // Needs no window, so there is no test for a handler, and it repaints just when something was
    // switched.
    if (node && IsDoubles() && node->Entry()) {
        node->Entry()->Switch();
        Repaint();
    }
}

void TOrvaneDraw::ReplacePartner() {
    // Only a doubles entry with a partner has one to replace: anywhere else the key does nothing.
    TMatch* node = CommandNode();
    if (node && !node->Source1() && IsDoubles() && node->Entry() && node->Entry()->Player2() &&
        !Unavailable(TDrawCommand::dcReplacePartner))
        node->ReplacePartner();
}

void TOrvaneDraw::StageEntryProperties() {
    TMatch* node = CommandNode();
    // Tests the entry before the handler. A node without an entry does nothing here, and
    // CommandNode does not report it, since the node itself exists.
    if (node && node->Entry() && !Unavailable(TDrawCommand::dcStageEntryProperties))
        node->StageEntryProperties();
}

void TOrvaneDraw::EntryProperties() {
    TMatch* node = CommandNode();
    if (node && node->Entry() && !Unavailable(TDrawCommand::dcEntryProperties))
        node->EntryProperties();
}

void TOrvaneDraw::ForwardByes() {
    // Works on the whole draw, so the current cell plays no part and may be empty.
    if (!FDraw)
        return;
    FDraw->ForwardByes();
    Repaint();
}

void TOrvaneDraw::ClearMatch() {
    // On a cell whose node is not itself a match, this clears the reverse node instead. A null
    // node passes through Resolved and ends the command on the next line.
    TMatch* node = Resolved(CommandNode());
    if (!node)
        return;
    // The order decides: a node with a source is treated as a match even if it also has an entry,
    // and a bye is looked at last.
    if (node->Source1()) {
        if (!MessageSink().Confirm(QStringLiteral("Clear Match?")))
            return;
        node->CacheUpdate();
        node->Clear();
        if (FDraw && FDraw->Event())
            FDraw->Event()->UpdateStatus();
        const TTournament* t = Tournament();
        // Clearing a match can change what its two sides may run into, so both source entries are
        // checked again. Judo tournaments and nodes with planning number 0 are left out; without a
        // tournament the check still runs.
        if ((!t || t->Settings.Sport != spJudo) && node->Planning() != 0)
            for (TMatch* source : {node->Source1(), node->Source2()})
                if (source && source->Entry())
                    source->Entry()->CheckConflicts(true);
    } else if (node->Entry() || node->Link()) {
        // DeleteEntry finds the node again and asks its own question, so none is asked here. It
        // returns no result, which means that the event's status is updated even after the user
        // says no.
        DeleteEntry();
        if (FDraw && FDraw->Event())
            FDraw->Event()->UpdateStatus();
    } else if (node->ShowBye()) {
        // Hiding a bye removes no entry or link, so it is done without a question, but it has to
        // be saved here because Clear is not called.
        node->SetShowBye(false);
        node->Save();
    }
    Repaint();
}

void TOrvaneDraw::DeleteEntry() {
    TMatch* node = Resolved(CommandNode());
    if (!node)
        return;
    TEntry* entry = node->Entry();
    // An entry takes precedence: the link is read just when there is no entry, so at most one of
    // the two is set from here on.
    TLink* link = entry ? nullptr : node->Link();
    if (entry || link) {
        const QString what = entry ? entry->Caption(false) : link->Name();
        if (!MessageSink().Confirm(QStringLiteral("Are you sure you want to remove %1 from the draw?").arg(what)))
            return;
    }
    // The log lines are collected before node->Clear(), while the node still has the entry or link
    // they name. An answer of no has already returned, so a refused removal is not logged.
    TTournamentLog& log = TournamentLogLines();
    log.AddComputerInfo();
    log.Add(QStringLiteral("Delete player/link from draw"));
    log.Add(QStringLiteral("Draw:") + (FDraw ? FDraw->FullDrawName() : QString()));
    // The last three digits of the planning number are the line: 4005 gives 5.
    log.Add(QStringLiteral("Line:") + QString::number(node->Planning() % 1000));
    if (entry) {
        // Seed and status belong to the entry's part in this draw's stage. If it has none there,
        // the log gets no entry line.
        if (TStageEntry* se = FDraw ? entry->StageEntries().FindStage(FDraw->Stage()) : nullptr)
            log.Add(QStringLiteral("Entry:") + entry->Caption(false) +
                    QStringLiteral("[Seed: %1] [Status: %2]").arg(se->Seed(), se->StatusName()));
    } else if (link) {
        log.Add(QStringLiteral("Link:") + link->Name());
    }
    const TTournament* t = Tournament();
    // Without a tournament an empty handler is passed. The node's id goes with the log, and the
    // clearing follows after.
    FlushTournamentLog(log, t ? t->FOnSaveTournamentLog : TTournamentLogEvent{}, 4, 10, node->ID());
    node->Clear();
    Repaint();
}

// ---- Cursor moves

void TOrvaneDraw::GoToNode(const TMatch* node) {
    if (!node)
        return;
    // Looks for the cell whose Tag equals the node's planning number, from row 1 down and left to
    // right, and takes the first. If the node is not on this view the cursor stays where it is.
    for (int r = 1; r < Rows(); ++r)
        for (const auto& cell : RowAt(r)->OrvaneTableCells())
            if (cell->Tag == node->Planning()) {
                // Row and column change inside one update, so the view does not show the cell
                // between the old place and the new.
                BeginUpdate();
                SetRow(r);
                SetCol(cell->Col());
                EndUpdate();
                return;
            }
}

void TOrvaneDraw::CursorDown() {
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    const int T = current ? current->Tag : 0;
    // Passes over the rest of the current node's cells and over tags of 0 or below, then goes to
    // the last row of the next node. With tags 5, 5, 0, 7, 7 in rows 3 to 7, Down from row 3 lands
    // on row 7.
    for (int r = Row() + 1; r < Rows(); ++r) {
        const TOrvaneTableCell* cell = GetCell(Col(), r);
        // Rows can have different cell counts. One too short for this column ends the search.
        if (!cell)
            return;
        if (cell->Tag == T || cell->Tag <= 0)
            continue;
        const int T2 = cell->Tag;
        int target = r;
        while (target + 1 < Rows() && GetCell(Col(), target + 1) && GetCell(Col(), target + 1)->Tag == T2)
            ++target;
        SetRow(target);
        return;
    }
}

void TOrvaneDraw::CursorUp() {
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    const int T = current ? current->Tag : 0;
    // The mirror of CursorDown: it lands on the first row of the node above. With tags 5, 5, 0, 7,
    // 7 in rows 3 to 7, Up from row 7 lands on row 3. Row 0, the heading, is not entered.
    for (int r = Row() - 1; r >= 1; --r) {
        const TOrvaneTableCell* cell = GetCell(Col(), r);
        if (!cell)
            return;
        if (cell->Tag == T || cell->Tag == 0)
            continue;
        // Negative tags belong to the standings. Up stops before them, where Down passes over
        // them.
        if (cell->Tag < 0)
            return;
        const int T2 = cell->Tag;
        int target = r;
        while (target - 1 >= 1 && GetCell(Col(), target - 1) && GetCell(Col(), target - 1)->Tag == T2)
            --target;
        SetRow(target);
        return;
    }
}

void TOrvaneDraw::CursorLeft() {
    if (!FDraw)
        return;
    const int type = FDraw->DrawType();
    TMatch* node = SelectedMatch();
    // The planning number's part above the last five digits: 205003 is in section 2.
    auto section = [](const TMatch* m) { return m->Planning() / 100000; };
    if (BracketFamily(type) || type == dtCompass || type == dtMatchplay) {
        if (!node)
            return;
        TMatch* target = nullptr;
        // Odd sections of these draws run from right to left, so there the match the winner goes
        // to lies on the left.
        if ((type == dtCompass || type == dtMatchplay) && section(node) % 2 == 1)
            target = node->WinnerTo();
        else {
            target = node->Source1();
            // Steps back to the first source while it lies in the same section. A node without
            // one, or fed from another section, tries the node its loser goes to. If that is null
            // too, GoToNode does nothing.
            if (!target || section(target) != section(node))
                target = node->LoserTo();
        }
        GoToNode(target);
        return;
    }
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    const int T = current ? current->Tag : 0;
    // In the other layouts, takes the nearest tagged cell to the left that belongs to something
    // else. From result 2002 this is 2001, then the name cell 2000; the number and information
    // cells share that tag, so the cursor goes no further.
    for (int c = Col() - 1; c >= 0; --c)
        if (const TOrvaneTableCell* cell = GetCell(c, Row()); cell && cell->Tag != 0 && cell->Tag != T) {
            SetCol(c);
            return;
        }
}

void TOrvaneDraw::CursorRight() {
    if (!FDraw)
        return;
    const int type = FDraw->DrawType();
    TMatch* node = SelectedMatch();
    if (BracketFamily(type)) {
        if (node)
            GoToNode(node->WinnerTo());
        return;
    }
    if (type == dtCompass || type == dtMatchplay) {
        // The reverse of CursorLeft: in an odd section Right leads back to the first source, in an
        // even one on to the winner's next match.
        if (node)
            GoToNode(node->Planning() / 100000 % 2 == 1 ? node->Source1() : node->WinnerTo());
        return;
    }
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    const int T = current ? current->Tag : 0;
    const TOrvaneTableRow* row = RowAt(Row());
    // From a number cell with tag 2000 this jumps over the information and name cells, which share
    // the tag, to the first result, 2001. In the last column nothing is found and the cursor
    // stays.
    for (int c = Col() + 1; row && c < row->Cols(); ++c)
        if (const TOrvaneTableCell* cell = row->Cell(c); cell->Tag != 0 && cell->Tag != T) {
            SetCol(c);
            return;
        }
}

int TOrvaneDraw::NumCols() const {
    if (!FDraw)
        return 0;
    const int S = FDraw->DrawSize();
    // A is the number of lines in the part of the draw that is shown. Of a draw of 32, the
    // consolation has 16, the south part 8 and the south-west part 4.
    int A = S;
    switch (FDrawSubType) {
    case ST::odConsolation:
    case ST::odPlate:
    case ST::odSpecialPlate:
    case ST::odCompassW: A = S / 2; break;
    case ST::odConsolationPlate:
    case ST::odCompassS:
    case ST::odCompassN: A = S / 4; break;
    case ST::odCompassSW:
    case ST::odCompassSE:
    case ST::odCompassNW:
    case ST::odCompassNE: A = S / 8; break;
    default: break;
    }
    // A logarithm rounded to a whole number, with 0 for sizes of 0 or less, so an empty draw does
    // not reach the logarithm.
    auto rlog = [](double x) { return x > 0 ? RoundSingle(Log2Single(static_cast<float>(x))) : 0; };
    // One column for each round and one for the winner: 16 lines give 5. The cases below replace
    // or adjust this, and their order matters because later ones build on N.
    int N = rlog(A) + 1;
    if (FDrawSubType == ST::odConsolation) {
        const int kind = FDraw->Consolation();
        if (kind == 2) {
            N = rlog(A) + 2;
        } else if (kind == 3) {
            const int L = const_cast<TDraw*>(FDraw)->LastFeedInRound() / 2;
            // Every halving between the full size A and the last feed-in size L takes two columns.
            // With A = 16 and L = 4 this is 2 + 1 + 2 * 2 = 7.
            N = rlog(L) + 1 + 2 * RoundSingle((A > 0 ? Log2Single(A) : 0.0f) - (L > 0 ? Log2Single(L) : 0.0f));
        } else if (kind == 7) {
            // From 8 upwards every doubling adds two columns. Any other size keeps the general
            // value from above.
            switch (S) {
            case 8: N = 3; break;
            case 16: N = 5; break;
            case 32: N = 7; break;
            case 64: N = 9; break;
            case 128: N = 11; break;
            default: break;
            }
        }
    }
    const int type = FDraw->DrawType();
    // Qualifying stops when DrawEndSize lines are left, so the rounds after that are taken off: 32
    // lines down to 4 give 6 - 2 = 4 columns.
    if (type == dtQualifyingDraw && FDrawSubType != ST::odConsolation)
        N -= rlog(FDraw->DrawEndSize());
    if (type == dtAMT)
        N += 2;
    // The consolation side replaces N altogether, while the other side adds two columns: for S =
    // 16 these are 2 * 4 - 1 = 7 and 5 + 2 = 7.
    if (type == dtDoubleElimination)
        N = FDrawSubType == ST::odConsolation ? 2 * rlog(S) - 1 : N + 2;
    // Fixed counts for the three sizes listed. Another size keeps the value worked out above.
    if (type == dtProgressiveKnockout) {
        if (S == 8)
            N = 9;
        else if (S == 16)
            N = 13;
        else if (S == 32)
            N = 17;
    }
    return N;
}

}  // namespace orvane
