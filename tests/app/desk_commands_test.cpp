// The desk of a tournament day on a real tournament file: the quarter-finals of "Men" planned on the
// fields of North Park (North 1 to 3) and South Hall (South 1 and 2), put on their fields by dragging
// them from the scheduled list onto the court overview, moved to another field in their match dialog,
// and opened with Enter from the search box while results take them out of the list. After every
// command the overview's tiles, the rows of the file and the tournament TV's document agree with the
// model: a field holds a match only when the match's own field is that field.
#include "app/pages/matches_page.h"
#include "app/pages/page_list.h"
#include "controls/orvane_listview.h"
#include "database/data_module.h"
#include "editors/ui/match_properties_dialog.h"
#include "lists/match_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "online/tv_feed.h"
#include "planning/ui/court_overview.h"
#include "platform/sqlite_database.h"
#include "test_support/modal_windows.h"
#include "test_support/tournament_builder.h"
#include "test_support/tournament_file_test.h"
#include "window_on_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <memory>

using namespace orvane;
using test_support::WhileModal;

namespace {

const TDateTime kDeskDay = TDateTime::FromDate(2026, 12, 19);
TDateTime DeskAt(int hour, int minute = 0) { return TDateTime(kDeskDay.Value + (hour * 60 + minute) / 1440.0); }

// "Men", an elimination draw of eight teams; its quarter-finals 3001 to 3003 at 10:00 on North 1,
// North 2 and South 2, 3004 at 11:00 on North 1.
void WriteQuarterFinals(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    build.Day(kDeskDay);
    test_support::NorthParkAndSouthHall(t, build, 3, 2);
    const auto field = [&t](const char* name) {
        for (TCourt* c : t.Courts())
            if (c->Name() == QLatin1String(name))
                return c;
        return static_cast<TCourt*>(nullptr);
    };
    TEvent* men = build.Event(QStringLiteral("Men"));
    TStage* stage = build.Stage(men, QStringLiteral("Main Draw"));
    TDraw* draw = build.Draw(stage, QStringLiteral("Men"), 1, 8);
    int line = 0;
    for (const char* team : {"Aalborg", "Bergen", "Celje", "Dunkerque", "Elverum", "Flensburg", "Gudme", "Holstebro"})
        build.Place(draw, 4001 + line++, build.Entry(build.Team(QString::fromLatin1(team)), stage));
    const struct {
        int Planning;
        int Hour;
        const char* Field;
    } plan[] = {{3001, 10, "North 1"}, {3002, 10, "North 2"}, {3003, 10, "South 2"}, {3004, 11, "North 1"}};
    for (const auto& p : plan) {
        TMatch* m = draw->MatchByPlanning(p.Planning);
        m->SetPlayTime(DeskAt(p.Hour));
        m->SetCourt(field(p.Field));
        m->Save();
    }
    dm.Close();
}

class DeskCommands : public test_support::TWindowOnFile {
protected:
    void SetUp() override {
        Now = DeskAt(9, 55);
        OpenWritten(QStringLiteral("quarter-finals.bkw"), WriteQuarterFinals);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->resize(1280, 800);
        Window->SetActivePage(7);
        Page()->Tabs()->setCurrentIndex(0);
        QApplication::processEvents();
    }
    TMatchesPage* Page() { return Window->MatchesPage(); }
    TCourtOverview* Overview() { return Page()->CourtOverview(); }
    TMatch* Quarter(int n) {
        for (TDraw* d : T().Draws())
            if (TMatch* m = d->MatchByPlanning(3000 + n))
                return m;
        return nullptr;
    }
    TCourt* Field(const QString& name) {
        for (TCourt* c : T().Courts())
            if (c->Name() == name)
                return c;
        return nullptr;
    }
    static QPoint TileCentre(const TCourt* c) {
        return QRect(QPoint(c->ItemRect.Left, c->ItemRect.Top), QPoint(c->ItemRect.Right - 1, c->ItemRect.Bottom - 1)).center();
    }

    // A drag started as the user starts it: the button pressed on the match's row of the list and the
    // mouse moved past the drag distance. The list hands its mime data to the drag it starts; what the
    // drag carries is returned (the drag itself ends at once without a window system).
    std::unique_ptr<QMimeData> DragFromList(int list, TMatch* m) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Page()->Tabs()->setCurrentIndex(list);
        QApplication::processEvents();
        TOrvaneListview* view = Page()->List(list);
        const int row = Page()->Model(list).RowOf(m);
        EXPECT_GE(row, 0) << "the match is in list " << list;
        if (row < 0)
            return nullptr;
        view->scrollTo(Page()->Model(list).index(row, 0));
        const QPoint at = view->visualRect(Page()->Model(list).index(row, Page()->Model(list).ColumnOfTag(4))).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(view->viewport(), at + QPoint(4, 0));
        QTest::mouseMove(view->viewport(), at + QPoint(4 + 2 * QApplication::startDragDistance(), 12));
        QDrag* drag = view->findChild<QDrag*>();
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(4 + 2 * QApplication::startDragDistance(), 12));
        EXPECT_NE(drag, nullptr) << "the list starts a drag";
        if (!drag || !drag->mimeData())
            return nullptr;
        EXPECT_EQ(drag->source(), view);
        auto data = std::make_unique<QMimeData>();
        for (const QString& format : drag->mimeData()->formats())
            data->setData(format, drag->mimeData()->data(format));
        return data;
    }
    // The drag over the overview: entering at from, moving to and dropping at to; whether the overview
    // takes the move and the drop there.
    struct TDropSeen {
        bool Entered = false, Moved = false, Dropped = false;
    };
    TDropSeen DropOnOverview(const QMimeData& data, QPoint to) {
        TDropSeen seen;
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Overview(), &enter);
        seen.Entered = enter.isAccepted();
        QDragMoveEvent move(to, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Overview(), &move);
        seen.Moved = move.isAccepted();
        QDropEvent drop(to, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Overview(), &drop);
        seen.Dropped = drop.isAccepted();
        QApplication::processEvents();
        return seen;
    }

    // What the fields hold (by field name, the held match's ID or 0) and every match's own field, as
    // the model has them and as the file's rows have them.
    struct TFieldState {
        std::map<QString, int> Holds;
        std::map<int, QString> FieldOf;
        bool operator==(const TFieldState&) const = default;
    };
    TFieldState ModelState() {
        TFieldState s;
        for (TCourt* c : T().Courts())
            s.Holds[c->Name()] = c->Match() ? c->Match()->ID() : 0;
        for (TMatch* m : T().Matches())
            if (m->Court())
                s.FieldOf[m->ID()] = m->Court()->Name();
        return s;
    }
    TFieldState FileState() {
        TSqliteDatabase& db = Files.DataModule()->Database();
        std::map<int, QString> names;
        TFieldState s;
        for (auto q = db.Prepare(QStringLiteral("SELECT id, name, teammatch FROM court")); q.Step();) {
            names[static_cast<int>(q.ColumnInt(0))] = q.ColumnText(1);
            s.Holds[q.ColumnText(1)] = q.IsNull(2) ? 0 : static_cast<int>(q.ColumnInt(2));
        }
        for (auto q = db.Prepare(QStringLiteral("SELECT id, court FROM teammatch WHERE court IS NOT NULL")); q.Step();)
            if (const int court = static_cast<int>(q.ColumnInt(1)); court > 0)
                s.FieldOf[static_cast<int>(q.ColumnInt(0))] = names[court];
        return s;
    }
    // The model, the file, the tiles and the TV agree, and no field holds a match whose field is another.
    void ExpectDeskAgrees(const std::string& where) {
        const TFieldState model = ModelState();
        EXPECT_EQ(FileState(), model) << where << ": the file's rows";
        for (const auto& [field, id] : model.Holds) {
            if (id != 0) {
                EXPECT_EQ(model.FieldOf.count(id) ? model.FieldOf.at(id) : QString(), field)
                    << where << ": " << field.toStdString() << " holds a match whose field is another";
            }
        }
        // A tile shows its field busy exactly when the field holds a match, and the balloon names it.
        QApplication::processEvents();
        const QImage strip = Overview()->grab().toImage();
        for (TCourt* c : T().Courts()) {
            EXPECT_EQ(Overview()->ItemAt(TileCentre(c)), c) << where;
            // The tile's mean red and green: a field in play is tinted red, a free one shows green.
            double red = 0, green = 0;
            for (int y = c->ItemRect.Top; y < c->ItemRect.Bottom; ++y)
                for (int x = c->ItemRect.Left; x < c->ItemRect.Right; ++x) {
                    red += QColor(strip.pixel(x, y)).red();
                    green += QColor(strip.pixel(x, y)).green();
                }
            EXPECT_EQ(red > green, c->Match() != nullptr) << where << ": the tile of " << c->Name().toStdString();
            QString hint;
            Overview()->OnGetHintText(c, hint);
            EXPECT_EQ(hint.isEmpty(), c->Match() == nullptr) << where << ": " << c->Name().toStdString();
            if (c->Match()) {
                EXPECT_TRUE(hint.endsWith(c->Match()->Team1(false, false, true) + QStringLiteral(" - ") +
                                          c->Match()->Team2(false, false, true)))
                    << where << ": " << hint.toStdString();
            }
        }
        // The TV shows on its fields the matches the fields hold, each under its own field's name.
        const QStringList document = BuildTournamentTVDocument(T(), false, 0, Now);
        ASSERT_TRUE(document.contains(QStringLiteral(" <ONCOURT>"))) << where;
        QStringList expected;
        for (TCourt* c : T().Courts())
            if (TMatch* m = c->Match()) {
                expected << m->AsXML();
                EXPECT_TRUE(expected.last().contains(QStringLiteral("CT=\"%1\"").arg(c->Name()))) << where;
            }
        EXPECT_EQ(test_support::TVDocumentPart(document, QStringLiteral("ONCOURT")), expected) << where;
    }
    void SavePicture(QWidget* widget, const QString& name) {
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
        EXPECT_TRUE(widget->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR) + name));
    }

};

// Dragged from the scheduled list, a match goes onto the field it is dropped on as Match to Court puts
// it there (a field holding a match asks first); dropped beside the tiles, or dragged from another
// list, it goes nowhere.
TEST_F(DeskCommands, AMatchDraggedFromTheScheduledListGoesOntoTheFieldItIsDroppedOn) {
    TMatch* first = Quarter(1);
    TMatch* second = Quarter(2);
    ASSERT_TRUE(first && second);
    ExpectDeskAgrees("opened");

    // Onto North 3, a free field: the match's field is North 3 from now on, and it starts.
    std::unique_ptr<QMimeData> drag = DragFromList(0, first);
    ASSERT_NE(drag, nullptr);
    TDropSeen seen = DropOnOverview(*drag, TileCentre(Field(QStringLiteral("North 3"))));
    EXPECT_TRUE(seen.Entered && seen.Moved && seen.Dropped);
    EXPECT_EQ(Field(QStringLiteral("North 3"))->Match(), first);
    EXPECT_EQ(first->Court(), Field(QStringLiteral("North 3")));
    EXPECT_EQ(first->StartTime().Value, Now.Value);
    EXPECT_EQ(Page()->SelectedMatch(), first) << "the list, sorted again, keeps the dropped match selected";
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << Dialogs.Questions.join(QLatin1Char('\n')).toStdString();
    ExpectDeskAgrees("dropped on a free field");
    SavePicture(Overview(), QStringLiteral("court_overview_after_drop.png"));
    SavePicture(Window.get(), QStringLiteral("matches_page_after_drop.png"));

    // Beside the tiles: refused while it moves there, and nothing changes.
    const TFieldState before = ModelState();
    drag = DragFromList(0, second);
    ASSERT_NE(drag, nullptr);
    const QPoint beside(Overview()->width() - 3, Overview()->height() - 3);
    ASSERT_EQ(Overview()->ItemAt(beside), nullptr);
    seen = DropOnOverview(*drag, beside);
    EXPECT_TRUE(seen.Entered);
    EXPECT_FALSE(seen.Moved);
    EXPECT_FALSE(seen.Dropped);
    EXPECT_EQ(ModelState(), before);

    // Onto North 3, which holds the first match: asked; No leaves both as they were, Yes moves the field
    // to the second match as Match to Court does.
    for (const bool yes : {false, true}) {
        Dialogs.Questions.clear();
        Dialogs.Answer = yes;
        drag = DragFromList(0, second);
        ASSERT_NE(drag, nullptr);
        DropOnOverview(*drag, TileCentre(Field(QStringLiteral("North 3"))));
        ASSERT_EQ(Dialogs.Questions.size(), 1) << yes;
        EXPECT_EQ(Dialogs.Questions.front(), QStringLiteral("This field already has a match. Are you sure you want to continue?"));
        EXPECT_EQ(Field(QStringLiteral("North 3"))->Match(), yes ? second : first) << yes;
        if (!yes) {
            EXPECT_EQ(ModelState(), before);
        }
        ExpectDeskAgrees(yes ? "dropped on a busy field, Yes" : "dropped on a busy field, No");
    }
    EXPECT_EQ(second->Court(), Field(QStringLiteral("North 3")));
    Dialogs.Answer = true;

    // From the not-scheduled list (the semi-finals): the drag starts, but the overview refuses it.
    TMatch* semi = nullptr;
    for (TDraw* d : T().Draws())
        semi = semi ? semi : d->MatchByPlanning(2001);
    ASSERT_GE(Page()->Model(1).RowOf(semi), 0);
    const TFieldState held = ModelState();
    drag = DragFromList(1, semi);
    ASSERT_NE(drag, nullptr);
    seen = DropOnOverview(*drag, TileCentre(Field(QStringLiteral("South 1"))));
    EXPECT_FALSE(seen.Entered || seen.Moved || seen.Dropped);
    EXPECT_EQ(ModelState(), held);
    // Nor does it take anything but a match list's drag of this very program.
    QMimeData text;
    text.setText(QString::number(Quarter(3)->ID()));
    EXPECT_FALSE(DropOnOverview(text, TileCentre(Field(QStringLiteral("South 1")))).Dropped);
    EXPECT_EQ(ModelState(), held);

    // The court overview offers no drag of its own: a press and a move on a tile select the match in
    // the list and start nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mousePress(Overview(), Qt::LeftButton, Qt::NoModifier, TileCentre(Field(QStringLiteral("North 3"))));
    QTest::mouseMove(Overview(), TileCentre(Field(QStringLiteral("South 1"))));
    QTest::mouseRelease(Overview(), Qt::LeftButton, Qt::NoModifier, TileCentre(Field(QStringLiteral("South 1"))));
    EXPECT_EQ(Overview()->findChild<QDrag*>(), nullptr);
    EXPECT_EQ(ModelState(), held);

    Window->hide();
    Reopen();
    EXPECT_EQ(ModelState(), held) << "read back from the file";
}

// The match dialog of a match on a field: a new field moves the match there on the overview (asking
// when that field holds a match), "<None>" is refused with the reason, and a result takes it off.
TEST_F(DeskCommands, AFieldChangedInTheMatchDialogMovesTheMatchOnTheOverview) {
    TMatch* first = Quarter(1);   // North 1
    TMatch* third = Quarter(3);   // South 2
    ASSERT_TRUE(first && third);
    Now = DeskAt(9, 58);
    for (TMatch* m : {first, third})
        Commands->AssignMatchToCourt(m, m->Court());
    ASSERT_EQ(Field(QStringLiteral("South 2"))->Match(), third);
    ExpectDeskAgrees("on their fields");
    const double started = third->StartTime().Value;
    Now = DeskAt(10, 20);

    // Opens the dialog as the list's Enter does, chooses the field, and presses the button.
    const auto inDialog = [this](TMatch* m, const std::function<void(editors::TfrmMatchProperties&)>& act) {
        Page()->Tabs()->setCurrentIndex(0);
        SelectOnlyRow(*Page()->List(0), Page()->Model(0).RowOf(m));
        Page()->List(0)->setFocus();
        EXPECT_TRUE(WhileModal<editors::TfrmMatchProperties>(
            [this] { QTest::keyClick(Page()->List(0), Qt::Key_Return); }, act));
        QApplication::processEvents();
    };
    const auto chooseField = [](editors::TfrmMatchProperties& d, const QString& caption) {
        const int index = d.cbCourt->findText(caption, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << caption.toStdString();
        d.cbCourt->setCurrentIndex(index);
    };

    // South 2 to South 1, OK: South 1 holds it, South 2 is free, the start stays.
    inDialog(third, [&](editors::TfrmMatchProperties& d) {
        chooseField(d, QStringLiteral("South 1"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(third->Court(), Field(QStringLiteral("South 1")));
    EXPECT_EQ(Field(QStringLiteral("South 1"))->Match(), third);
    EXPECT_EQ(Field(QStringLiteral("South 2"))->Match(), nullptr);
    EXPECT_EQ(third->StartTime().Value, started) << "a move between fields is no new start";
    ExpectDeskAgrees("moved to South 1 with OK");
    SavePicture(Overview(), QStringLiteral("court_overview_after_field_change.png"));

    // Onto North 1, which holds the first quarter-final, with Apply: asked; No keeps the dialog open and
    // changes nothing; Yes moves it there (the first quarter-final loses its field), and Cancel after
    // the Apply keeps what Apply stored.
    Dialogs.Questions.clear();
    inDialog(third, [&](editors::TfrmMatchProperties& d) {
        chooseField(d, QStringLiteral("North 1"));
        Dialogs.Answer = false;
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "No keeps the dialog open";
        EXPECT_EQ(Field(QStringLiteral("South 1"))->Match(), third);
        EXPECT_EQ(Field(QStringLiteral("North 1"))->Match(), first);
        ExpectDeskAgrees("onto a busy field, No");
        Dialogs.Answer = true;
        QTest::mouseClick(d.btnApply, Qt::LeftButton);
        EXPECT_EQ(Field(QStringLiteral("North 1"))->Match(), third);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    ASSERT_EQ(Dialogs.Questions.size(), 2);
    for (const QString& q : Dialogs.Questions)
        EXPECT_EQ(q, QStringLiteral("This field already has a match. Are you sure you want to continue?"));
    EXPECT_EQ(third->Court(), Field(QStringLiteral("North 1")));
    EXPECT_EQ(Field(QStringLiteral("South 1"))->Match(), nullptr);
    EXPECT_EQ(first->Court(), Field(QStringLiteral("North 1"))) << "the other match keeps its planned field";
    EXPECT_TRUE(first->StartTime().IsZero()) << "the match taken off its field without a result is upcoming again";
    EXPECT_TRUE(test_support::TVDocumentPart(BuildTournamentTVDocument(T(), false, 0, Now), QStringLiteral("SCHEDULED"))
                    .contains(first->AsXML()))
        << "and the TV lists it as upcoming";
    EXPECT_EQ(third->StartTime().Value, started) << "the match moved keeps its start";
    ExpectDeskAgrees("onto a busy field, Apply and Cancel");

    // "<None>" for the match being played: refused, saying why; nothing changes.
    Dialogs.Messages.clear();
    const TFieldState before = ModelState();
    inDialog(third, [&](editors::TfrmMatchProperties& d) {
        d.cbCourt->setCurrentIndex(0);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages.front(),
              QStringLiteral("This match is being played on North 1.\r\nChoose the field it moves to, or free North 1 first."));
    EXPECT_EQ(ModelState(), before);
    ExpectDeskAgrees("refused without a field");

    // A result with a new field: the match leaves its field and takes no other.
    inDialog(third, [&](editors::TfrmMatchProperties& d) {
        chooseField(d, QStringLiteral("North 2"));
        d.rgTeam1->setChecked(true);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_NE(third->Winner(), 0);
    EXPECT_EQ(third->Court(), Field(QStringLiteral("North 2")));
    EXPECT_EQ(Field(QStringLiteral("North 2"))->Match(), nullptr);
    EXPECT_EQ(Field(QStringLiteral("North 1"))->Match(), nullptr);
    ExpectDeskAgrees("a result with a new field");

    // A match on no field: a new field plans it there and puts it on no field.
    TMatch* fourth = Quarter(4);
    inDialog(fourth, [&](editors::TfrmMatchProperties& d) {
        chooseField(d, QStringLiteral("North 3"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(fourth->Court(), Field(QStringLiteral("North 3")));
    EXPECT_EQ(Field(QStringLiteral("North 3"))->Match(), nullptr);
    ExpectDeskAgrees("a match on no field planned elsewhere");

    const TFieldState stored = ModelState();
    Window->hide();
    Reopen();
    EXPECT_EQ(ModelState(), stored) << "read back from the file";
}

// Enter in the search box opens the match the box's text finds in the list as it is now: after a
// result takes the match found out of the scheduled list, the team's next match; a text that finds
// nothing opens nothing, and the box says so.
TEST_F(DeskCommands, EnterInTheSearchBoxOpensWhatTheTextFindsNowAndNothingWhenItFindsNone) {
    TMatch* first = Quarter(1);  // Aalborg - Bergen
    ASSERT_TRUE(first);
    // Aalborg's semi-final is planned at 12:00, so that it is in the scheduled list once Aalborg wins.
    TMatch* semi = nullptr;
    for (TDraw* d : T().Draws())
        semi = semi ? semi : d->MatchByPlanning(2001);
    semi->SetPlayTime(DeskAt(12));
    semi->SetCourt(Field(QStringLiteral("North 2")));
    semi->Save();
    T().ClassifyMatch(semi);
    Page()->UpdateAllLists();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QLineEdit* box = Page()->SearchBox();
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("aalborg"));
    EXPECT_EQ(Page()->SelectedMatch(), first);
    EXPECT_FALSE(Page()->SearchFindsNothing());

    // Enter: the match found; a result in its dialog, OK.
    TMatch* opened = nullptr;
    EXPECT_TRUE(WhileModal<editors::TfrmMatchProperties>([box] { QTest::keyClick(box, Qt::Key_Return); },
                                                         [&](editors::TfrmMatchProperties& d) {
                                                             opened = d.Match();
                                                             d.rgTeam1->setChecked(true);
                                                             QTest::mouseClick(d.btnOK, Qt::LeftButton);
                                                         }));
    EXPECT_EQ(opened, first);
    ASSERT_EQ(first->Winner(), 1);
    ASSERT_LT(Page()->Model(0).RowOf(first), 0) << "the finished match left the scheduled list";
    ASSERT_GE(Page()->Model(0).RowOf(semi), 0);
    EXPECT_EQ(box->text(), QStringLiteral("aalborg"));
    EXPECT_EQ(Page()->SelectedMatch(), nullptr) << "the selection left with the match, to no other pair";

    // Even with the row that took the finished match's place selected, Enter opens Aalborg's semi-final.
    SelectOnlyRow(*Page()->List(0), 0);
    ASSERT_NE(Page()->SelectedMatch(), semi);
    Window->activateWindow();
    box->setFocus();
    opened = nullptr;
    EXPECT_TRUE(WhileModal<editors::TfrmMatchProperties>([box] { QTest::keyClick(box, Qt::Key_Return); },
                                                         [&](editors::TfrmMatchProperties& d) {
                                                             opened = d.Match();
                                                             QTest::mouseClick(d.btnCancel, Qt::LeftButton);
                                                         }));
    EXPECT_EQ(opened, semi);
    EXPECT_EQ(Page()->SelectedMatch(), semi);

    // A text that finds nothing: Enter opens nothing (not the match still selected), and the box says so.
    Window->activateWindow();
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("zagreb"));
    EXPECT_TRUE(Page()->SearchFindsNothing()) << "typing a text that finds nothing";
    const QStringList windows = test_support::ModalWindowsWhile([box] { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_TRUE(windows.isEmpty()) << windows.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(Page()->SearchFindsNothing());
    EXPECT_TRUE(Page()->SearchNotFoundLabel()->isVisible());
    EXPECT_EQ(Page()->SearchNotFoundLabel()->text(), QStringLiteral("No match found"));
    EXPECT_TRUE(box->geometry().contains(Page()->SearchNotFoundLabel()->geometry().translated(box->pos())))
        << "the words are in the box";
    QApplication::processEvents();
    SavePicture(Page()->SearchBar(), QStringLiteral("matches_search_found_nothing.png"));
    SavePicture(Window.get(), QStringLiteral("matches_page_search_found_nothing.png"));

    // Back to a text that finds: the box no longer says it; an empty box opens nothing.
    box->clear();
    EXPECT_FALSE(Page()->SearchFindsNothing());
    QTest::keyClicks(box, QStringLiteral("celje"));
    EXPECT_FALSE(Page()->SearchFindsNothing());
    EXPECT_EQ(Page()->SelectedMatch(), Quarter(2));
    box->clear();
    EXPECT_TRUE(test_support::ModalWindowsWhile([box] { QTest::keyClick(box, Qt::Key_Return); }).isEmpty());
    EXPECT_FALSE(Page()->SearchFindsNothing());
    Window->hide();
}

}  // namespace
