// What the draw view's cells show at paint time: names and sources from the nodes, the highlight and
// selection colours, the standings caption, and the cursor moves and commands on the model.
#include "draw/draw_view_fixture.h"

#include "model/core/tournament_log.h"
#include "model/people/official.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using ST = TOrvaneDrawSubType;

class DrawViewContents : public test::DrawViewFixture {
protected:
    // Fills the cell as the painting does and answers its first item's text.
    QString Shown(TOrvaneDraw& v, int c, int r, int item = 0) {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TOrvaneTableCell* cell = Cell(v, c, r);
        v.UpdateCellInformation(cell, &painter);
        const TOrvaneTableCellItem* it = cell->Items().Find(item);
        return it ? it->Text : QString();
    }
    QColor ColourOf(TOrvaneDraw& v, int c, int r) {
        Shown(v, c, r);
        return Cell(v, c, r)->Color;
    }
};

TEST_F(DrawViewContents, HighlightColoursAndTheirDarkening) {
    EXPECT_EQ(TOrvaneDraw::HighlightColor(4, false), QColor(29, 172, 230));
    EXPECT_EQ(TOrvaneDraw::HighlightColor(4, true), QColor(19, 112, 150));
    EXPECT_EQ(TOrvaneDraw::HighlightColor(1, false), QColor(255, 216, 56));
    EXPECT_EQ(TOrvaneDraw::HighlightColor(9, false), QColor(0, 0, 0));
}

TEST_F(DrawViewContents, NamesSourcesHighlightAndTheSelectedEntry) {
    TDraw& d = MakeDraw({1, 8});
    TEntry* ann = NewEntry(QStringLiteral("Ann"));
    d.MatchByPlanning(4001)->SetEntry(ann);
    d.MatchByPlanning(3001)->SetEntry(ann);
    d.MatchByPlanning(4003)->SetHighlight(4);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    EXPECT_EQ(Shown(v, 1, 2), QStringLiteral("Ann"));
    EXPECT_EQ(ColourOf(v, 1, 6), QColor(29, 172, 230));
    // The cursor on Ann's first-round line: her second-round cell shows as the same entry.
    ASSERT_EQ(v.SelectedMatch(), d.MatchByPlanning(4001));
    EXPECT_EQ(ColourOf(v, 2, 3), QColor(241, 247, 254));
    EXPECT_EQ(ColourOf(v, 1, 4), clWindow);
    // While printing the selection colours nothing.
    QImage page(800, 800, QImage::Format_RGB32);
    QPainter painter(&page);
    v.PaintForPrint(painter);
    EXPECT_EQ(Cell(v, 2, 3)->Color, clWindow);
}

TEST_F(DrawViewContents, OfficialsShowOnScreenOnlyWhenTheTournamentAsks) {
    TDraw& d = MakeDraw({1, 8});
    TOfficial* official = FTournament.Officials().Add();
    official->SetName(QStringLiteral("Umpire"));
    d.MatchByPlanning(3001)->SetOfficial1(official);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    // 3001's official row is two below its line (row 3).
    EXPECT_EQ(Shown(v, 2, 5), QString());
    FTournament.Settings.ShowOfficials = true;
    EXPECT_EQ(Shown(v, 2, 5), official->InitialName());
    QStringList html;
    v.AsHTML(&html);
    EXPECT_FALSE(html.join(QString()).contains(official->InitialName()));
}

TEST_F(DrawViewContents, RoundRobinSelectionShadesLinesAndStandingsCaption) {
    TDraw& d = MakeDraw({2, 4});
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    v.SelectCell(Cell(v, 4, 2)->Col(), 2);  // line 2 against line 3
    ASSERT_EQ(Cell(v, 4, 2)->Tag, 2003);
    const QColor related(240, 240, 240);
    EXPECT_EQ(ColourOf(v, 1, 2), related);
    EXPECT_EQ(ColourOf(v, 0, 3), related);
    EXPECT_EQ(ColourOf(v, 1, 1), clWindow);
    const QString caption = Shown(v, 1, 5);
    EXPECT_TRUE(caption == QStringLiteral("Standings") || caption == QStringLiteral("Standings - Manual")) << caption.toStdString();
    EXPECT_EQ(caption == QStringLiteral("Standings"), d.IsCalculated());
}

// With the tournament's "0-0" option on, a match decided without points shows "0-0", but a position
// reached over a bye was never played and its score line stays empty.
TEST_F(DrawViewContents, AByeShowsNoScoreUnderTheEntryItPassesOn) {
    FTournament.Settings.Show0_0 = true;
    TDraw& d = MakeDraw({1, 8});
    TEntry* ann = NewEntry(QStringLiteral("Ann"));
    d.MatchByPlanning(4001)->SetEntry(ann);  // 4002 stays empty: a bye
    d.MatchByPlanning(3001)->SetEntry(ann);
    d.MatchByPlanning(3001)->SetWinner(1);
    TEntry* bea = NewEntry(QStringLiteral("Bea"));
    d.MatchByPlanning(4003)->SetEntry(bea);
    d.MatchByPlanning(4004)->SetEntry(NewEntry(QStringLiteral("Cat")));
    d.MatchByPlanning(3002)->SetEntry(bea);
    d.MatchByPlanning(3002)->SetWinner(1);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    // The texts of the score items (type 3) of every cell that shows the node.
    auto scoreTexts = [&](TMatch* node) {
        QStringList texts;
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int r = 0; r < v.Rows(); ++r)
            for (const auto& cell : v.RowAt(r)->OrvaneTableCells())
                if (cell->Data == node) {
                    v.UpdateCellInformation(cell.get(), &painter);
                    for (int i = 0; i < cell->Items().Count(); ++i)
                        if (cell->Items().Find(i)->ItemType == 3)
                            texts << cell->Items().Find(i)->Text;
                }
        return texts;
    };
    const QStringList bye = scoreTexts(d.MatchByPlanning(3001));
    ASSERT_FALSE(bye.isEmpty());
    for (const QString& text : bye)
        EXPECT_FALSE(text.contains(QStringLiteral("0-0"))) << text.toStdString();
    EXPECT_TRUE(scoreTexts(d.MatchByPlanning(3002)).contains(QStringLiteral("0-0")));
}

TEST_F(DrawViewContents, RightFollowsTheWinnerAndLeftTheSource) {
    auto views = Views(MakeDraw({1, 8}));
    TOrvaneDraw& v = *views[0];
    ASSERT_EQ(v.SelectedMatch()->Planning(), 4001);
    v.CursorLeft();  // a first-round line of the main draw has nowhere to go
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4001);
    v.CursorRight();
    EXPECT_EQ(v.SelectedMatch()->Planning(), 3001);
    v.CursorLeft();
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4001);
    v.CursorDown();
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4002);
    v.KeyDown(Qt::Key_End, {});
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4008);
    v.CursorDown();  // the last line of the column
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4008);
    v.KeyDown(Qt::Key_Home, {});
    v.CursorUp();
    EXPECT_EQ(v.SelectedMatch()->Planning(), 4001);
}

TEST_F(DrawViewContents, CommandsWithoutANodeSayNoMatchAndDialogsNeedTheirWindow) {
    auto views = Views(MakeDraw({1, 8}));
    TOrvaneDraw& v = *views[0];
    // No window answers the match dialog's event: the command is disabled and its key does nothing.
    v.CursorRight();
    EXPECT_FALSE(v.CommandEnabled(TDrawCommand::dcMatchProperties));
    v.KeyDown(Qt::Key_Return, {});
    EXPECT_TRUE(FSink.Messages.isEmpty()) << FSink.Messages.join(u'|').toStdString();
    int opened = 0;
    FTournament.FOnMatchProperties = [&](TMatch* m) { opened += m->Planning() == 3001; };
    EXPECT_TRUE(v.CommandEnabled(TDrawCommand::dcMatchProperties));
    v.KeyDown(Qt::Key_Return, {});
    EXPECT_EQ(opened, 1);
    // F12 on an empty first-round position has no partner to replace: nothing happens, no message.
    v.CursorLeft();
    ASSERT_EQ(v.SelectedMatch()->Planning(), 4001);
    FSink.Messages.clear();
    v.KeyDown(Qt::Key_F12, {});
    EXPECT_TRUE(FSink.Messages.isEmpty()) << FSink.Messages.join(u'|').toStdString();
    // A view without rows has no node under the cursor.
    TOrvaneDraw empty;
    empty.SetMessageSink(&FSink);
    FSink.Messages.clear();
    empty.ShowMatch();
    EXPECT_EQ(FSink.Messages, QStringList{NoMatchText});
}

// The node's information and the view's XSL rows go to the view's text window, never to a file; a
// view without that window tells them through its message sink.
TEST_F(DrawViewContents, CtrlAltShiftF5ShowsTheNodesInformationAndZTheXslRows) {
    auto views = Views(MakeDraw({1, 8}));
    TOrvaneDraw& v = *views[0];
    QStringList captions, texts;
    v.FOnShowText = [&](const QString& caption, const QString& text) {
        captions << caption;
        texts << text;
    };
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    v.KeyDown(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);  // not all three: nothing
    EXPECT_TRUE(texts.isEmpty());
    v.KeyDown(Qt::Key_F5, all);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(captions.front(), QStringLiteral("Match Information"));
    const QStringList lines = texts.front().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("Planning: 4001"))) << texts.front().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("WinnerTo: 3001")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Source1: 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("IsMatch : False")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Entry : -")));
    EXPECT_EQ(lines.last(), QStringLiteral("OOP : 0"));
    v.KeyDown(Qt::Key_Z, all);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(captions.last(), QStringLiteral("XSL"));
    EXPECT_FALSE(texts.last().isEmpty());
    EXPECT_TRUE(FSink.Messages.isEmpty());

    v.FOnShowText = nullptr;
    v.KeyDown(Qt::Key_F5, all);
    ASSERT_EQ(FSink.Messages.size(), 1);
    EXPECT_TRUE(FSink.Messages.front().startsWith(QStringLiteral("ID: ")));
    TOrvaneDraw empty;
    empty.SetMessageSink(&FSink);
    FSink.Messages.clear();
    empty.KeyDown(Qt::Key_F5, all);
    EXPECT_EQ(FSink.Messages, QStringList{NoMatchText});
}

TEST_F(DrawViewContents, DeleteEntryAsksLogsAndEmptiesThePosition) {
    TDraw& d = MakeDraw({1, 8});
    TEntry* ann = NewEntry(QStringLiteral("Ann"));
    TMatch* line = d.MatchByPlanning(4001);
    line->SetEntry(ann);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    QString logged;
    FTournament.FOnSaveTournamentLog = [&](int group, int action, const QString& log, int) {
        if (group == 4 && action == 10)
            logged = log;
    };
    FSink.Answer = false;
    v.KeyDown(Qt::Key_Delete, {});
    EXPECT_EQ(FSink.Questions, QStringList{QStringLiteral("Are you sure you want to remove %1 from the draw?").arg(ann->Caption(false))});
    EXPECT_EQ(line->Entry(), ann);
    EXPECT_TRUE(logged.isEmpty());
    FSink.Answer = true;
    v.KeyDown(Qt::Key_Delete, {});
    EXPECT_EQ(line->Entry(), nullptr);
    const QStringList lines = logged.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("COMPUTER: ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("USER: ")));
    EXPECT_EQ(lines[2], QStringLiteral("Delete player/link from draw"));
    EXPECT_EQ(lines[3], QStringLiteral("Draw:") + d.FullDrawName());
    EXPECT_EQ(lines[4], QStringLiteral("Line:1"));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Entry:") + ann->Caption(false) + QStringLiteral("[Seed: ")));
    EXPECT_EQ(TournamentLogLines().Count(), 0);
}

TEST_F(DrawViewContents, ClearMatchAsksAndKeepsTheScoreOnNo) {
    TDraw& d = MakeDraw({1, 8});
    TMatch* match = d.MatchByPlanning(3001);
    match->SetEntry(NewEntry(QStringLiteral("Ann")));
    match->SetWinner(1);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    ASSERT_TRUE(v.SelectMatch(match));
    FSink.Answer = false;
    v.ClearMatch();
    EXPECT_EQ(FSink.Questions, QStringList{QStringLiteral("Clear Match?")});
    EXPECT_EQ(match->Winner(), 1);
    FSink.Answer = true;
    v.ClearMatch();
    EXPECT_EQ(match->Winner(), 0);
    // A position showing a bye only hides it.
    TMatch* bye = d.MatchByPlanning(4002);
    bye->SetShowBye(true);
    ASSERT_TRUE(v.SelectMatch(bye));
    FSink.Questions.clear();
    v.ClearMatch();
    EXPECT_FALSE(bye->ShowBye());
    EXPECT_TRUE(FSink.Questions.isEmpty());
}

TEST_F(DrawViewContents, EnterChoosesAnEntryOrOpensTheMatchByWhatTheCellHolds) {
    int selected = 0, consolation = 0, properties = 0;
    FTournament.FOnSelectEntry = [&](TMatch* m, TStageEntryList*, TStageEntryList*, TLinkList*) {
        ++(m->IsConsolation() ? consolation : selected);
    };
    FTournament.FOnMatchProperties = [&](TMatch*) { ++properties; };
    auto press = [](TOrvaneDraw& v, Qt::KeyboardModifiers m = {}) { v.KeyDown(Qt::Key_Return, m); };
    // A first-round position of the main view: the entry choice; a match: the match dialog.
    TDraw& d = MakeDraw({.Type = 1, .Size = 8, .PlayOff = 8});
    auto views = Views(d);
    TOrvaneDraw& main = *views[0];
    press(main);
    EXPECT_EQ(selected, 1);
    main.CursorRight();
    press(main);
    EXPECT_EQ(properties, 1);
    // The same kind of position in a play-off view does nothing.
    TOrvaneDraw playOff;
    playOff.SetDraw(&d);
    playOff.SetDrawSubType(ST::odPlayOff);
    playOff.DrawGeneric(8, 1);
    playOff.InitMatches();
    playOff.InitCursor();
    if (TMatch* node = playOff.SelectedMatch(); node && !node->Source1()) {
        press(playOff);
        EXPECT_EQ(selected + consolation + properties, 2);
    }
    // A Swiss-ladder line (a multiple of 1000) is a position although it has sources.
    TDraw& swiss = MakeDraw({.Type = 17, .Size = 4, .Rounds = 3});
    auto swissViews = Views(swiss);
    ASSERT_TRUE(swissViews[0]->SelectMatch(swiss.MatchByPlanning(3000)));
    press(*swissViews[0]);
    EXPECT_EQ(selected, 2);
    // Ctrl+Enter offers consolation entries on a loser position of a First Match consolation only.
    TDraw& firstMatch = MakeDraw({.Type = 1, .Size = 8, .Consolation = 2});
    auto fmViews = Views(firstMatch);
    TOrvaneDraw& cons = *fmViews[1];
    TMatch* loser = nullptr;
    for (TMatch* m : firstMatch.Matches())
        if (m->IsLoser() && cons.IsMatchVisible(m))
            loser = m;
    ASSERT_NE(loser, nullptr);
    ASSERT_TRUE(cons.SelectMatch(loser));
    press(cons, Qt::ControlModifier);
    EXPECT_EQ(consolation, 1);
    firstMatch.SetConsolation(1);
    press(cons, Qt::ControlModifier);
    EXPECT_EQ(consolation, 1);
}

TEST_F(DrawViewContents, OnlyTheOutermostUpdateBracketNotifies) {
    auto views = Views(MakeDraw({1, 8}));
    TOrvaneDraw& v = *views[0];
    int changes = 0;
    v.FOnChange = [&](TCustomOrvaneTable*) { ++changes; };
    v.BeginUpdate();
    v.BeginUpdate();
    v.EndUpdate();
    EXPECT_EQ(changes, 0);
    v.EndUpdate();
    EXPECT_EQ(changes, 1);
}

TEST_F(DrawViewContents, NumColsBySubType) {
    TDraw& d = MakeDraw({1, 32});
    TOrvaneDraw v;
    v.SetDraw(&d);
    EXPECT_EQ(v.NumCols(), 6);
    d.SetConsolation(2);
    v.SetDrawSubType(ST::odConsolation);
    EXPECT_EQ(v.NumCols(), 6);
    d.SetDrawType(18);
    EXPECT_EQ(v.NumCols(), 9);
}

}  // namespace
}  // namespace orvane
