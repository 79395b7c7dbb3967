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
#include "model/venues/tournament_day.h"
#include "online/tv_feed.h"
#include "model/core/enumerations.h"
#include "model/draws/link.h"
#include "model/venues/field_moves.h"
#include "planning/match_in_play.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/plan_grid.h"
#include "planning/ui/plan_match_dialog.h"
#include "planning/ui/plan_round_dialog.h"
#include "model/reference/date_display.h"
#include "planning/plan_match.h"
#include "platform/sqlite_database.h"
#include "editors/match/match_properties.h"
#include "test_support/modal_windows.h"
#include "test_support/refused_writes.h"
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
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>

using namespace orvane;
using test_support::WhileModal;

namespace {

const TDateTime kDeskDay = TDateTime::FromDate(2026, 12, 19);
TDateTime DeskAt(int hour, int minute = 0) { return TDateTime(kDeskDay.Value + (hour * 60 + minute) / 1440.0); }

// The field of that name.
TCourt* FieldNamed(TTournament& t, const char* name) {
    for (TCourt* c : t.Courts())
        if (c->Name() == QLatin1String(name))
            return c;
    return nullptr;
}

// "Men", an elimination draw of eight teams; its quarter-finals 3001 to 3003 at 10:00 on North 1,
// North 2 and South 2, 3004 at 11:00 on North 1.
void WriteQuarterFinals(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    build.Day(kDeskDay);
    test_support::NorthParkAndSouthHall(t, build, 3, 2);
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
        m->SetCourt(FieldNamed(t, p.Field));
        m->Save();
    }
    dm.Close();
}

class DeskCommands : public test_support::TWindowOnFile {
protected:
    // The day's file as the fixture opens it.
    virtual void WriteDay(const QString& fileName) { WriteQuarterFinals(fileName); }
    void SetUp() override {
        Now = DeskAt(9, 55);
        OpenWritten(QStringLiteral("desk-day.bkw"), [this](const QString& fileName) { WriteDay(fileName); });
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
    // Opens the match dialog as the list's Enter does and acts in it.
    // Opens the match dialog as the Enter of the list that holds the match does (the scheduled list
    // first, then the finished one) and acts in it.
    void InMatchDialog(TMatch* m, const std::function<void(editors::TfrmMatchProperties&)>& act) {
        int list = 0;
        for (int l : {0, 2, 1})
            if (Page()->Model(l).RowOf(m) >= 0) {
                list = l;
                break;
            }
        Page()->Tabs()->setCurrentIndex(list);
        QApplication::processEvents();
        SelectOnlyRow(*Page()->List(list), Page()->Model(list).RowOf(m));
        Page()->List(list)->setFocus();
        EXPECT_TRUE(WhileModal<editors::TfrmMatchProperties>([this, list] { QTest::keyClick(Page()->List(list), Qt::Key_Return); }, act));
        QApplication::processEvents();
    }
    static void ChooseField(QComboBox* box, const QString& caption) {
        const int index = box->findText(caption, Qt::MatchStartsWith);
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        ASSERT_GE(index, 0) << caption.toStdString() << " among " << offered.join(QStringLiteral(", ")).toStdString();
        box->setCurrentIndex(index);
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
        InMatchDialog(m, act);
    };
    const auto chooseField = [](editors::TfrmMatchProperties& d, const QString& caption) { ChooseField(d.cbCourt, caption); };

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


// --- A group's day: "Women", a round robin of three ("Group A": Aarhus, Bjerringbro, Caen) whose first
// two go on to "Final" (an elimination of two) through the group's links. The group games: 1002 at
// 10:00 on North 1, 1003 at 11:00 on North 2, 2003 at 12:00 on South 1 (each on both rows of its
// pairing, as planning puts them); the final at 14:00 on South 2.
void WriteGroupDay(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    build.Day(kDeskDay);
    const test_support::TNorthAndSouth at = test_support::NorthParkAndSouthHall(t, build, 2, 2);
    // Eight hourly slots from 09:00, both fields of each location in each.
    test_support::EightHourlySlotsFromNine(t, dm, at, 2, 2);
    // Each team plays twice in the group on the day.
    dm.Settings().SetInt("MaxMatchesPerEvent", 3);
    TEvent* women = build.Event(QStringLiteral("Women"));
    TStage* groups = build.Stage(women, QStringLiteral("Groups"), stGroupStage);
    TDraw* group = build.Draw(groups, QStringLiteral("Group A"), dtRoundRobin, 3);
    int line = 0;
    for (const char* team : {"Aarhus", "Bjerringbro", "Caen"})
        build.Place(group, 1000 * ++line, build.Entry(build.Team(QString::fromLatin1(team)), groups));
    TStage* finals = build.Stage(women, QStringLiteral("Finals"));
    TDraw* finalDraw = build.Draw(finals, QStringLiteral("Final"), dtElimination, 2);
    std::vector<TLink*> links;
    for (TLink* l : t.Links())
        if (l->SourceDraw() == group)
            links.push_back(l);
    if (links.empty()) {
        dm.AddLinks(group);
        for (TLink* l : t.Links())
            if (l->SourceDraw() == group)
                links.push_back(l);
    }
    std::sort(links.begin(), links.end(), [](TLink* a, TLink* b) { return a->SourceRanking() < b->SourceRanking(); });
    for (int place = 1; place <= 2; ++place) {
        TMatch* position = finalDraw->MatchByPlanning(2000 + place);
        position->SetLink(links[std::size_t(place - 1)]);
        position->Save();
    }
    const struct {
        TDraw* Draw;
        int Planning;
        int Hour;
        const char* Field;
    } plan[] = {{group, 1002, 10, "North 1"}, {group, 1003, 11, "North 2"}, {group, 2003, 12, "South 1"}, {finalDraw, 1001, 14, "South 2"}};
    for (const auto& p : plan) {
        TMatch* m = p.Draw->MatchByPlanning(p.Planning);
        for (TMatch* row : {m, m->ReverseMatch()})
            if (row) {
                row->SetPlayTime(DeskAt(p.Hour));
                row->SetCourt(FieldNamed(t, p.Field));
                row->Save();
            }
    }
    dm.Close();
}

class DeskGroups : public DeskCommands {
protected:
    void WriteDay(const QString& fileName) override { WriteGroupDay(fileName); }
    TMatch* Game(int planning) {
        for (TDraw* d : T().Draws())
            if (d->Name() == QLatin1String("Group A"))
                return d->MatchByPlanning(planning);
        return nullptr;
    }
    TMatch* Final() {
        for (TDraw* d : T().Draws())
            if (d->Name() == QLatin1String("Final"))
                return d->MatchByPlanning(1001);
        return nullptr;
    }
    // The match's start as the file holds it: empty for none.
    QString FileStart(const TMatch* m) {
        auto q = Files.DataModule()->Database().Prepare(QStringLiteral(
            "SELECT starttime FROM teammatch WHERE id = @id AND starttime IS NOT NULL AND starttime <> 0"));
        q.BindInt("@id", m->ID());
        return q.Step() ? q.ColumnText(0) : QString();
    }
    // The matches started, as the model and as the file have them.
    std::set<int> ModelStarts() {
        std::set<int> ids;
        for (TMatch* m : T().Matches())
            if (!m->StartTime().IsZero())
                ids.insert(m->ID());
        return ids;
    }
    std::set<int> FileStarts() {
        std::set<int> ids;
        for (auto q = Files.DataModule()->Database().Prepare(
                 QStringLiteral("SELECT id FROM teammatch WHERE starttime IS NOT NULL AND starttime <> 0"));
             q.Step();)
            ids.insert(static_cast<int>(q.ColumnInt(0)));
        return ids;
    }
    // Both rows of the game's pairing name the field, in the model and in the file, and the field
    // holds the game.
    void ExpectBothRowsOn(TMatch* game, const QString& field, const std::string& where) {
        TMatch* mirror = game->ReverseMatch();
        ASSERT_NE(mirror, nullptr) << where;
        const TFieldState file = FileState();
        for (TMatch* row : {game, mirror}) {
            EXPECT_EQ(row->Court(), Field(field)) << where << ": row " << row->Planning();
            EXPECT_EQ(file.FieldOf.count(row->ID()) ? file.FieldOf.at(row->ID()) : QString(), field)
                << where << ": the file's row " << row->Planning();
        }
        EXPECT_EQ(Field(field)->Match(), game) << where;
        EXPECT_EQ(file.Holds.at(field), game->ID()) << where;
    }
    QAction* CourtMenuItem(QMenu* menu, const QString& field) {
        for (QAction* a : menu->actions())
            if (a->data().toInt() == Field(field)->ID())
                return a;
        ADD_FAILURE() << field.toStdString();
        return nullptr;
    }
    // What the dialog's details list says of the chosen cell.
    static std::string PlanDetails(TfrmPlan& d) {
        QStringList lines;
        for (int i = 0; i < d.lvPlanInfo->count(); ++i)
            lines << d.lvPlanInfo->item(i)->text();
        return lines.join(QStringLiteral(" | ")).toStdString();
    }
    void PlanMatch(TMatch* m, const std::function<void(TfrmPlan&)>& act) {
        EXPECT_TRUE(WhileModal<TfrmPlan>([this, m] { Commands->DoPlanMatch(m); }, act));
        QApplication::processEvents();
    }
};

// A group game goes onto a field through the court menu, the drop, the match dialog and Plan Match:
// each time both rows of its pairing name the field, in memory and in the file, and the overview,
// the file and the TV agree.
TEST_F(DeskGroups, AGroupGamePutOnAFieldAnyWayHasTheFieldOnBothRowsOfItsPairing) {
    TMatch* first = Game(1002);   // planned on North 1
    TMatch* second = Game(1003);  // North 2
    ASSERT_TRUE(first && second && first->ReverseMatch());
    ExpectDeskAgrees("opened");

    // The court menu: South 1 for the game selected in the list.
    Page()->Tabs()->setCurrentIndex(0);
    SelectOnlyRow(*Page()->List(0), Page()->Model(0).RowOf(first));
    QAction* southOne = CourtMenuItem(Commands->PopupCourts, QStringLiteral("South 1"));
    ASSERT_NE(southOne, nullptr);
    southOne->trigger();
    ExpectBothRowsOn(first, QStringLiteral("South 1"), "court menu");
    EXPECT_EQ(first->StartTime().Value, Now.Value);
    ExpectDeskAgrees("court menu");

    // The drop: the second game onto South 2.
    std::unique_ptr<QMimeData> drag = DragFromList(0, second);
    ASSERT_NE(drag, nullptr);
    DropOnOverview(*drag, TileCentre(Field(QStringLiteral("South 2"))));
    ExpectBothRowsOn(second, QStringLiteral("South 2"), "drop");
    ExpectDeskAgrees("drop");

    // The match dialog's move: the first game from South 1 to North 2.
    InMatchDialog(first, [](editors::TfrmMatchProperties& d) {
        ChooseField(d.cbCourt, QStringLiteral("North 2"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    ExpectBothRowsOn(first, QStringLiteral("North 2"), "match dialog");
    EXPECT_EQ(Field(QStringLiteral("South 1"))->Match(), nullptr);
    ExpectDeskAgrees("match dialog");

    // Plan Match plans no team in two matches at once: the first game, which shares a team with the
    // second, leaves its field (Free Court) before the second is planned again.
    Dialogs.Answer = true;
    QAction* freeNorthTwo = CourtMenuItem(Commands->PopupCourtsFree, QStringLiteral("North 2"));
    ASSERT_NE(freeNorthTwo, nullptr);
    freeNorthTwo->trigger();
    EXPECT_EQ(Field(QStringLiteral("North 2"))->Match(), nullptr);
    ExpectDeskAgrees("free court");

    // Plan Match's move: the second game from South 2 onto North 1 at its own time.
    PlanMatch(second, [](TfrmPlan& d) {
        d.cbLocationFilter->setCurrentIndex(0);  // "<All>": the fields of both locations
        ChooseField(d.cbCourt, QStringLiteral("North 1"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible()) << PlanDetails(d) << " col " << d.PlanGrid1->Col() << " row " << d.PlanGrid1->Row();
    });
    ExpectBothRowsOn(second, QStringLiteral("North 1"), "Plan Match");
    EXPECT_EQ(Field(QStringLiteral("South 2"))->Match(), nullptr);
    EXPECT_FALSE(second->StartTime().IsZero()) << "a move between fields is no new start";
    ExpectDeskAgrees("Plan Match");

    const TFieldState stored = ModelState();
    Window->hide();
    Reopen();
    EXPECT_EQ(ModelState(), stored) << "read back from the file";
}

// Plan Match of a match being played moves it with its field as the match dialog does: no field is
// refused with the reason, and a free field takes it, the old one letting it go.
TEST_F(DeskGroups, PlanMatchOfAMatchInPlayMovesItWithItsFieldOrSaysWhyNot) {
    // The match alone is in play: another match in play would hold its teams (a group game shares one
    // with it, the final's undecided teams are the group's), and no team is planned while another of
    // its matches is in play. The busy field's question is the match dialog's own (FieldChangeFor).
    TMatch* first = Game(1002);
    ASSERT_TRUE(first);
    Commands->AssignMatchToCourt(first, first->Court());  // North 1
    const double started = first->StartTime().Value;
    const TFieldState before = ModelState();
    Dialogs.Messages.clear();
    Dialogs.Questions.clear();
    PlanMatch(first, [&](TfrmPlan& d) {
        d.cbLocationFilter->setCurrentIndex(0);  // "<All>": the fields of both locations
        d.cbCourt->setCurrentIndex(0);  // "<None>"
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "refused";
        // While the dialog is open the match's own plan is off it; the fields and the file stay.
        EXPECT_EQ(ModelState().Holds, before.Holds);
        EXPECT_EQ(FileState(), before);
        ChooseField(d.cbCourt, QStringLiteral("South 1"));
        SavePicture(&d, QStringLiteral("plan_match_dialog_match_in_play.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_FALSE(Dialogs.Messages.isEmpty());
    EXPECT_EQ(Dialogs.Messages.front(),
              QStringLiteral("This match is being played on North 1.\r\nChoose the field it moves to, or free North 1 first."));
    EXPECT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << "a free field takes it without a question";
    ExpectBothRowsOn(first, QStringLiteral("South 1"), "moved by Plan Match");
    EXPECT_EQ(Field(QStringLiteral("North 1"))->Match(), nullptr);
    EXPECT_EQ(first->StartTime().Value, started);
    ExpectDeskAgrees("moved by Plan Match");
}

// A result typed and taken back: off its field with the result, the match is upcoming again once the
// result goes, whichever way it goes (the match dialog, the draw's Clear, Clear Match): no start in
// memory or in the file, among the TV's upcoming matches, and no planning command holds it in play.
TEST_F(DeskGroups, AResultTakenBackLeavesTheMatchUpcomingAgainEveryWay) {
    const struct {
        const char* Way;
        int Planning;
        std::function<void(TMatch*)> TakeBack;
    } ways[] = {
        {"the match dialog", 1002,
         [this](TMatch* m) {
             InMatchDialog(m, [](editors::TfrmMatchProperties& d) {
                 d.rgUnknown->setChecked(true);
                 QTest::mouseClick(d.btnOK, Qt::LeftButton);
             });
         }},
        {"the draw's Clear", 1003, [](TMatch* m) { m->Clear(); }},
        {"Clear Match", 2003, [](TMatch* m) { m->ClearMatch(false, true, false, false, false, false); }},
    };
    for (const auto& way : ways) {
        TMatch* m = Game(way.Planning);
        ASSERT_NE(m, nullptr) << way.Way;
        Commands->AssignMatchToCourt(m, m->Court());
        ASSERT_FALSE(m->StartTime().IsZero()) << way.Way;
        InMatchDialog(m, [](editors::TfrmMatchProperties& d) {
            d.rgTeam1->setChecked(true);
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        });
        ASSERT_EQ(m->Winner(), 1) << way.Way;
        EXPECT_EQ(FieldHolding(*m), nullptr) << way.Way << ": the result takes it off its field";
        EXPECT_FALSE(FileStart(m).isEmpty()) << way.Way << ": a played match keeps its start";
        way.TakeBack(m);
        Page()->UpdateAllLists();
        EXPECT_EQ(m->Winner(), 0) << way.Way;
        EXPECT_TRUE(m->StartTime().IsZero()) << way.Way;
        EXPECT_TRUE(FileStart(m).isEmpty()) << way.Way << ": the file's row";
        EXPECT_FALSE(TMatchesInPlay(T()).Contains(m)) << way.Way;
        EXPECT_TRUE(test_support::TVDocumentPart(BuildTournamentTVDocument(T(), false, 0, Now), QStringLiteral("SCHEDULED"))
                        .contains(m->AsXML()))
            << way.Way << ": the TV lists it as upcoming";
        ExpectDeskAgrees(way.Way);
    }
    const std::set<int> starts = ModelStarts();
    Window->hide();
    Reopen();
    EXPECT_EQ(ModelStarts(), starts) << "read back from the file";
}

// The gzip member a TV delivery carries, unpacked: the document's text after its byte-order mark.
QString UnpackedTVDocument(const QByteArray& frame) {
    QByteArray out;
    z_stream z{};
    if (frame.size() <= 4 || inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return QString();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(frame.constData() + 4));
    z.avail_in = static_cast<uInt>(frame.size() - 4);
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    if (out.startsWith("\xEF\xBB\xBF"))
        out.remove(0, 3);
    return QString::fromUtf8(out);
}

class DeskGroupsOnTV : public DeskGroups {
protected:
    void SetUp() override {
        ASSERT_TRUE(Receiver.listen(QHostAddress::LocalHost));
        Config.UpdateDozarAziv = true;
        Config.DozarAzivIP = QStringLiteral("127.0.0.1");
        Config.DozarAzivEnabled = QStringLiteral("1");
        Config.DozarAzivPort = Receiver.serverPort();
        DeskGroups::SetUp();
    }
    // The documents delivered since the last call, in order.
    QStringList Delivered() {
        QStringList documents;
        while (Receiver.hasPendingConnections() || Receiver.waitForNewConnection(300)) {
            std::unique_ptr<QTcpSocket> peer(Receiver.nextPendingConnection());
            if (!peer)
                break;
            QByteArray frame;
            for (int i = 0; i < 100; ++i) {
                frame += peer->readAll();
                if (frame.size() >= 4) {
                    const quint32 length = (quint32(uchar(frame[0])) << 24) | (quint32(uchar(frame[1])) << 16) |
                                           (quint32(uchar(frame[2])) << 8) | quint32(uchar(frame[3]));
                    if (frame.size() >= qsizetype(length) + 4)
                        break;
                }
                peer->waitForReadyRead(50);
            }
            documents << UnpackedTVDocument(frame);
        }
        return documents;
    }
    QTcpServer Receiver;
};

// The group's last result, "There are unforwarded links" answered Yes: the TV's delivery after it
// shows the final with its two teams, not the links' names.
TEST_F(DeskGroupsOnTV, TheTVShowsTheTeamsTheLastGroupResultCarriesOn) {
    const QStringList opened = Delivered();
    ASSERT_FALSE(opened.isEmpty()) << "opening the file feeds the TV";
    TMatch* finalMatch = Final();
    ASSERT_NE(finalMatch, nullptr);
    for (int planning : {1002, 1003}) {
        InMatchDialog(Game(planning), [](editors::TfrmMatchProperties& d) {
            d.rgTeam1->setChecked(true);
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        });
    }
    Delivered();
    const QString before = finalMatch->AsXML();
    Dialogs.Questions.clear();
    Dialogs.Answer = true;
    InMatchDialog(Game(2003), [](editors::TfrmMatchProperties& d) {
        d.rgTeam1->setChecked(true);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    ASSERT_TRUE(Dialogs.Questions.contains(
        QStringLiteral("This draw is finished. There are unforwarded links.\r\nWould you like to forward them?")))
        << Dialogs.Questions.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(finalMatch->Source1()->Entry() && finalMatch->Source2()->Entry()) << "the links were forwarded";
    EXPECT_NE(finalMatch->AsXML(), before);
    const QStringList after = Delivered();
    ASSERT_FALSE(after.isEmpty()) << "the result reaches the TV";
    EXPECT_TRUE(after.last().contains(finalMatch->AsXML())) << after.last().toStdString();
    EXPECT_FALSE(after.last().contains(before)) << "not the final of the links' names";
}

// A court command cut by a failing write (the file refuses the fields' or the matches' rows): the file
// holds none of it, the overview and the model show what was before, the program tells the failure;
// the same command once the file takes writes again does all of it, and so the file holds it.
class DeskGroupsCut;
struct TCutCommand {
    const char* Name;
    std::function<void(DeskGroupsCut&)> Run;
};
struct TCutCase {
    TCutCommand Command;
    const char* Refused;
};

void PrintTo(const TCutCase& c, std::ostream* os) { *os << c.Command.Name << ", " << c.Refused; }

class DeskGroupsCut : public DeskGroups, public ::testing::WithParamInterface<TCutCase> {
public:
    using DeskGroups::Commands;
    using DeskGroups::Dialogs;
    using DeskGroups::DragFromList;
    using DeskGroups::DropOnOverview;
    using DeskGroups::Field;
    using DeskGroups::Game;
    using DeskGroups::InMatchDialog;
    using DeskGroups::Page;
    using DeskGroups::PlanMatch;
    using DeskGroups::TileCentre;
    using DeskGroups::CourtMenuItem;
    using DeskGroups::ChooseField;
    using DeskGroups::Window;
};

TEST_P(DeskGroupsCut, AFailingWriteLeavesAllOfTheCommandOrNoneAndItRunsAgain) {
    const TCutCase& cut = GetParam();
    TMatch* first = Game(1002);
    ASSERT_NE(first, nullptr);
    Commands->AssignMatchToCourt(first, first->Court());  // in play on North 1
    Now = DeskAt(9, 59);
    const TFieldState before = ModelState();
    const std::set<int> startsBefore = ModelStarts();
    ASSERT_EQ(FileState(), before);
    Dialogs.Messages.clear();
    {
        test_support::TRefusedWrites refuse(Files.DataModule()->Database(), QString::fromLatin1(cut.Refused));
        cut.Command.Run(*this);
        EXPECT_FALSE(Dialogs.Messages.isEmpty()) << "the failure is told";
        EXPECT_EQ(FileState(), before) << "none of it in the file";
        EXPECT_EQ(FileStarts(), startsBefore);
        EXPECT_EQ(ModelState(), before) << "the fields as they were";
        EXPECT_EQ(ModelStarts(), startsBefore);
        ExpectDeskAgrees(std::string(cut.Command.Name) + ", refused");
    }
    Dialogs.Messages.clear();
    cut.Command.Run(*this);
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(ModelState(), before) << "done the second time";
    ExpectDeskAgrees(std::string(cut.Command.Name) + ", again");
    EXPECT_EQ(FileStarts(), ModelStarts());
    const TFieldState done = ModelState();
    Window->hide();
    Reopen();
    EXPECT_EQ(ModelState(), done) << "read back from the file";
}

const TCutCommand kCutCommands[] = {
    {"MatchToCourt",
     [](DeskGroupsCut& c) {
         c.Page()->Tabs()->setCurrentIndex(0);
         SelectOnlyRow(*c.Page()->List(0), c.Page()->Model(0).RowOf(c.Game(1003)));
         if (QAction* a = c.CourtMenuItem(c.Commands->PopupCourts, QStringLiteral("South 1")))
             a->trigger();
     }},
    {"Drop",
     [](DeskGroupsCut& c) {
         if (std::unique_ptr<QMimeData> drag = c.DragFromList(0, c.Game(1003)))
             c.DropOnOverview(*drag, c.TileCentre(c.Field(QStringLiteral("South 2"))));
     }},
    {"FreeCourt",
     [](DeskGroupsCut& c) {
         c.Dialogs.Answer = true;
         if (QAction* a = c.CourtMenuItem(c.Commands->PopupCourtsFree, QStringLiteral("North 1")))
             a->trigger();
     }},
    {"TileMenuFreeField",
     [](DeskGroupsCut& c) {
         c.Commands->CourtOverviewPos = c.TileCentre(c.Field(QStringLiteral("North 1")));
         c.Window->Action(QStringLiteral("CourtOverviewFreeCourt"))->trigger();
     }},
    {"MatchDialogMove",
     [](DeskGroupsCut& c) {
         c.InMatchDialog(c.Game(1002), [](editors::TfrmMatchProperties& d) {
             DeskGroupsCut::ChooseField(d.cbCourt, QStringLiteral("South 1"));
             QTest::mouseClick(d.btnOK, Qt::LeftButton);
             if (d.isVisible())
                 QTest::mouseClick(d.btnCancel, Qt::LeftButton);
         });
     }},
    {"PlanMatchMove",
     [](DeskGroupsCut& c) {
         c.PlanMatch(c.Game(1002), [](TfrmPlan& d) {
             d.cbLocationFilter->setCurrentIndex(0);
             DeskGroupsCut::ChooseField(d.cbCourt, QStringLiteral("South 1"));
             QTest::mouseClick(d.Button1, Qt::LeftButton);
             if (d.isVisible())
                 QTest::mouseClick(d.Button2, Qt::LeftButton);
         });
     }},
};

std::vector<TCutCase> CutCases() {
    std::vector<TCutCase> cases;
    for (const TCutCommand& c : kCutCommands)
        for (const char* refused : {"BEFORE UPDATE ON court", "BEFORE UPDATE ON teammatch"})
            cases.push_back({c, refused});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CourtCommands, DeskGroupsCut, ::testing::ValuesIn(CutCases()),
                         [](const ::testing::TestParamInfo<TCutCase>& info) {
                             return std::string(info.param.Command.Name) +
                                    (QByteArray(info.param.Refused).endsWith("court") ? "_FieldRowRefused" : "_MatchRowRefused");
                         });

// --- A court command killed between its writes: a child process runs the command on the file and is
// killed at its first, second, ... row written (before its commit); the file then holds the day as it
// was before, and the command run again after the next start does all of it. Not killed, it ends with
// all of it.

// What a court command writes of the day: each field's match, each node's field and start.
QStringList CourtCommandRows(const QString& fileName) {
    TSqliteDatabase db;
    db.Open(fileName, false);
    QStringList rows;
    const auto text = [](const TSqliteStatement& q, int column) { return q.IsNull(column) ? QStringLiteral("-") : q.ColumnText(column); };
    for (auto q = db.Prepare(QStringLiteral("SELECT name, teammatch FROM court ORDER BY id")); q.Step();)
        rows << QStringLiteral("field %1 holds %2").arg(q.ColumnText(0), text(q, 1));
    for (auto q = db.Prepare(QStringLiteral("SELECT id, court, starttime FROM teammatch ORDER BY id")); q.Step();)
        rows << QStringLiteral("match %1 on %2 from %3").arg(q.ColumnText(0), text(q, 1), text(q, 2));
    return rows;
}

int RowsBeforeKill = 0;
void KillAtRow(void*, int, const char*, const char*, sqlite3_int64) {
    if (--RowsBeforeKill == 0)
        raise(SIGKILL);
}

// Loads the file, runs the command on the tournament (killed at the cut-th row written when cut is
// above 0) and closes the file.
void RunOnFile(const QString& fileName, const std::function<void(TTournament&)>& command, int cut = 0) {
    TTournament t;
    Tdm dm(t);
    dm.Open(fileName);
    dm.ConnectDB();
    dm.ConnectTransactions();
    dm.OpenTournament();
    if (cut > 0) {
        RowsBeforeKill = cut;
        sqlite3_update_hook(dm.Database().Handle(), KillAtRow, nullptr);
    }
    command(t);
    dm.Close();
}

TMatch* GroupGame(TTournament& t, int planning) {
    for (TDraw* d : t.Draws())
        if (d->Name() == QLatin1String("Group A"))
            return d->MatchByPlanning(planning);
    return nullptr;
}

// Each court command as the program runs it once asked: the first game is in play on North 1.
const struct {
    const char* Name;
    std::function<void(TTournament&)> Run;
} kKilledCommands[] = {
    {"Match to Court",
     [](TTournament& t) {
         TMatch* m = GroupGame(t, 1003);
         TCourt* field = FieldNamed(t, "North 1");  // takes the field from the first game
         TFieldCommand command(t);
         command.Guard(m);
         command.Guard(field->Match());
         command.Run([&] { PutMatchOnField(*m, *field, DeskAt(10, 30)); });
     }},
    {"Free Court",
     [](TTournament& t) {
         TCourt* field = FieldNamed(t, "North 1");
         TFieldCommand command(t);
         command.Guard(field->Match());
         command.Run([&] { FreeField(*field); });
     }},
    {"the match dialog's move",
     [](TTournament& t) {
         TMatch* m = GroupGame(t, 1002);
         editors::TMatchPropertiesValues values = editors::MatchPropertiesFrom(*m);
         values.Court = FieldNamed(t, "South 1");
         editors::TMatchOfficialsEdit officials(*m);
         editors::ApplyMatchProperties(*m, values, officials, DeskAt(10, 30));
     }},
    {"Plan Match's move",
     [](TTournament& t) {
         TMatch* m = GroupGame(t, 1002);
         TMatchPlanChoice choice;
         choice.Time = m->PlayTime();
         choice.Court = FieldNamed(t, "South 2");
         choice.Note = m->Note();
         ApplyMatchPlan(*m, choice, DeskAt(10, 30));
     }},
};

TEST(CourtCommandKilled, TheFileHoldsAllOfTheCommandOrNoneAndTheCommandRunsAgainAfter) {
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start.bkw"));
    WriteGroupDay(start);
    RunOnFile(start, [](TTournament& t) {
        TMatch* m = GroupGame(t, 1002);
        TFieldCommand command(t);
        command.Guard(m);
        command.Run([&] { PutMatchOnField(*m, *m->Court(), DeskAt(9, 58)); });
    });
    const QStringList before = CourtCommandRows(start);
    ASSERT_FALSE(before.contains(QStringLiteral("field North 1 holds -"))) << "the first game is in play";
    const auto copyOfStart = [&](const QString& name) {
        const QString file = dir.filePath(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(start, file));
        return file;
    };
    for (const auto& command : kKilledCommands) {
        const QString done = copyOfStart(QStringLiteral("done.bkw"));
        RunOnFile(done, command.Run);
        const QStringList after = CourtCommandRows(done);
        ASSERT_NE(after, before) << command.Name;
        bool finished = false;
        int killed = 0;
        for (int cut = 1; cut <= 64 && !finished; ++cut) {
            const QString file = copyOfStart(QStringLiteral("cut-%1.bkw").arg(cut));
            const pid_t child = fork();
            if (child == 0) {
                try {
                    RunOnFile(file, command.Run, cut);
                } catch (...) {
                    _exit(2);
                }
                _exit(0);
            }
            ASSERT_GT(child, 0);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            const QStringList rows = CourtCommandRows(file);
            if (finished) {
                EXPECT_EQ(rows, after) << command.Name << ": not killed, all of it";
                continue;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << command.Name << " at row " << cut;
            ++killed;
            EXPECT_EQ(rows, before) << command.Name << ": killed at row " << cut << ", none of it";
            // The next start: the same command does all of it.
            RunOnFile(file, command.Run);
            EXPECT_EQ(CourtCommandRows(file), after) << command.Name << ": run again after the kill at row " << cut;
        }
        EXPECT_TRUE(finished) << command.Name;
        EXPECT_GE(killed, 2) << command.Name << " writes the field and the match";
    }
}

// --- A match running late: "Women", one group of four ("Group A": Aarhus, Bjerringbro, Caen, Dijon) at
// North Park (North 1 to 3) and South Hall (South 1 and 2), eight hourly slots from 09:00 and an hour's
// rest; Aarhus - Bjerringbro planned at 11:00 on North 2 (both rows of the pairing), every other game
// to plan. Called onto North 2 at 11:25, it is expected to end at 12:25 (an hour a match); the commands
// run at 11:35.
void WriteLateDay(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    build.Day(kDeskDay);
    const test_support::TNorthAndSouth at = test_support::NorthParkAndSouthHall(t, build, 3, 2);
    test_support::EightHourlySlotsFromNine(t, dm, at, 3, 2);
    dm.Settings().SetInt("RoundPlanningRestTime", 60);
    dm.Settings().SetInt("MaxMatchesPerDay", 3);
    dm.Settings().SetInt("MaxMatchesPerEvent", 3);
    TEvent* women = build.Event(QStringLiteral("Women"));
    TStage* groups = build.Stage(women, QStringLiteral("Groups"), stGroupStage);
    TDraw* group = build.Draw(groups, QStringLiteral("Group A"), dtRoundRobin, 4);
    int line = 0;
    for (const char* team : {"Aarhus", "Bjerringbro", "Caen", "Dijon"})
        build.Place(group, 1000 * ++line, build.Entry(build.Team(QString::fromLatin1(team)), groups));
    TMatch* late = group->MatchByPlanning(1002);
    for (TMatch* row : {late, late->ReverseMatch()})
        if (row) {
            row->SetPlayTime(DeskAt(11));
            row->SetCourt(FieldNamed(t, "North 2"));
            row->Save();
        }
    dm.Close();
}

class DeskRunningLate : public DeskGroups {
protected:
    void WriteDay(const QString& fileName) override { WriteLateDay(fileName); }
    TMatch* Late() { return Game(1002); }  // Aarhus - Bjerringbro
    // The game of the group's two lines (1 to 4).
    TMatch* GameOf(int a, int b) { return Game(1000 * a + b); }
    // Aarhus - Bjerringbro called onto North 2 at the time, for its 11:00 slot; the desk then at now.
    void CallLate(TDateTime called, TDateTime now) {
        Now = called;
        Commands->AssignMatchToCourt(Late(), Field(QStringLiteral("North 2")));
        ASSERT_EQ(Field(QStringLiteral("North 2"))->Match(), Late());
        Now = now;
    }
    // Both rows of the game at the time on the field, in the model and in the file.
    void ExpectBothRowsAt(TMatch* game, TDateTime time, const TCourt* field, const std::string& where) {
        const TFieldState file = FileState();
        for (TMatch* row : {game, game->ReverseMatch()}) {
            ASSERT_NE(row, nullptr) << where;
            EXPECT_TRUE(SameMoment(row->PlayTime(), time)) << where << ": row " << row->Planning() << " at "
                                                           << DateTimeDisplayText(row->PlayTime()).toStdString();
            EXPECT_EQ(row->Court(), field) << where << ": row " << row->Planning();
            EXPECT_EQ(file.FieldOf.count(row->ID()) ? file.FieldOf.at(row->ID()) : QString(), field ? field->Name() : QString())
                << where << ": the file's row " << row->Planning();
        }
        // Both rows of the file hold one time.
        auto q = Files.DataModule()->Database().Prepare(
            QStringLiteral("SELECT COUNT(DISTINCT plandate), COUNT(plandate) FROM teammatch WHERE id IN (@a, @b)"));
        q.BindInt("@a", game->ID());
        q.BindInt("@b", game->ReverseMatch()->ID());
        ASSERT_TRUE(q.Step());
        EXPECT_EQ(q.ColumnInt(0), 1) << where << ": the file's rows hold one time";
        EXPECT_EQ(q.ColumnInt(1), 2) << where << ": the file's rows hold a time";
    }
    // No game on the late game's field before its expected end, no team of it on a field before that end
    // and its rest; the late game where the desk put it; the TV lists every planned game upcoming.
    void ExpectLateGameKept(const std::string& where) {
        TMatch* late = Late();
        EXPECT_EQ(Field(QStringLiteral("North 2"))->Match(), late) << where;
        EXPECT_TRUE(SameMoment(late->PlayTime(), DeskAt(11))) << where;
        const QStringList upcoming =
            test_support::TVDocumentPart(BuildTournamentTVDocument(T(), false, 0, Now), QStringLiteral("SCHEDULED"));
        for (TMatch* m : T().Matches()) {
            if (m == late || m == late->ReverseMatch() || !m->IsMatch() || m->PlayTime().IsZero())
                continue;
            if (m->Court() == Field(QStringLiteral("North 2"))) {
                EXPECT_TRUE(CompareMoments(m->PlayTime(), DeskAt(12, 25)) >= 0) << where << ": " << m->Planning();
            }
            const bool lateTeam = m->Planning() / 1000 <= 2 || m->Planning() % 1000 <= 2;
            if (lateTeam) {
                EXPECT_TRUE(CompareMoments(m->PlayTime(), DeskAt(13, 25)) >= 0) << where << ": " << m->Planning();
            }
            if (m->Planning() / 1000 < m->Planning() % 1000) {
                EXPECT_TRUE(upcoming.contains(m->AsXML())) << where << ": " << m->Planning() << " on the TV";
            }
        }
        ExpectDeskAgrees(where);
    }
    // The match rows as the file holds them, every column, in id order.
    QStringList MatchRows() {
        QStringList rows;
        for (auto q = Files.DataModule()->Database().Prepare(QStringLiteral("SELECT * FROM teammatch ORDER BY id")); q.Step();) {
            QStringList values;
            for (int c = 0; c < q.ColumnCount(); ++c)
                values << (q.IsNull(c) ? QStringLiteral("null") : q.ColumnText(c));
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Schedule Round of the round of the match (Schedule Round Robin: of its whole group), through the
    // main window's command.
    void ScheduleRound(TMatch* m, const std::function<void(TfrmPlanRound&)>& act, bool roundRobin = false) {
        EXPECT_TRUE(WhileModal<TfrmPlanRound>([this, m, roundRobin] { Commands->PlanRound(m, roundRobin); }, act));
        QApplication::processEvents();
    }
    static void ChooseStartField(TfrmPlanRound& d, const QString& field) {
        const int i = d.cbCourt->findText(field, Qt::MatchStartsWith);
        ASSERT_GT(i, 0) << field.toStdString();
        d.cbCourt->setCurrentIndex(i);
    }
    // The planning grid's cell of the hour on the day, clicked.
    static void ClickCell(TfrmPlan& d, int hour) {
        QTest::mouseClick(d.PlanGrid1->viewport(), Qt::LeftButton, {}, d.PlanGrid1->CellRect(hour - 9 + 1, 1).center());
    }
};

// Schedule Round on a day where a match runs late, through its window: the round of the late game plans
// Caen - Dijon, whose teams are free, at 12:00 but on another field than North 2 (the start field),
// which the late game holds until 12:25; the next round, with a team of the late game in each game,
// not before 12:25 and the hour's rest. After each, both rows of each pairing in the file, the tiles
// and the TV agree, and the late game is where the desk put it.
TEST_F(DeskRunningLate, ScheduleRoundPlansNothingOnTheLateFieldNorForItsTeamsBeforeItsEndAndRest) {
    CallLate(DeskAt(11, 25), DeskAt(11, 35));
    ExpectDeskAgrees("called");
    TMatch* free = GameOf(3, 4);
    ASSERT_EQ(free->RoundNr(), Late()->RoundNr());
    ScheduleRound(free, [&](TfrmPlanRound& d) {
        ChooseStartField(d, QStringLiteral("North 2"));
        EXPECT_EQ(d.lblMatches->text(), QStringLiteral("Scheduled: 1 matches.\n1 match in play stays where it is."));
        d.resize(1100, 700);
        SavePicture(&d, QStringLiteral("schedule_round_match_running_late.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    ASSERT_NE(free->Court(), nullptr);
    EXPECT_NE(free->Court(), Field(QStringLiteral("North 2"))) << "the late game holds North 2 until 12:25";
    ExpectBothRowsAt(free, DeskAt(12), free->Court(), "round 1");
    ExpectLateGameKept("round 1 scheduled");

    TMatch* next = GameOf(1, 3);
    ASSERT_NE(next->RoundNr(), Late()->RoundNr());
    ScheduleRound(next, [&](TfrmPlanRound& d) {
        ChooseStartField(d, QStringLiteral("North 2"));
        EXPECT_EQ(d.lblMatches->text(), QStringLiteral("Scheduled: 2 matches."));
        SavePicture(&d, QStringLiteral("schedule_round_after_a_round_in_play.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    TMatchList round;
    next->MatchesInSameRound(round, false);
    int planned = 0;
    for (TMatch* m : round)
        if (m->Planning() / 1000 < m->Planning() % 1000) {
            ++planned;
            ExpectBothRowsAt(m, DeskAt(14), m->Court(), "round " + std::to_string(m->RoundNr()));
        }
    EXPECT_EQ(planned, 2);
    ExpectLateGameKept("the next round scheduled");

    const TFieldState stored = ModelState();
    Window->hide();
    Reopen();
    EXPECT_EQ(ModelState(), stored) << "read back from the file";
}

// Schedule Round Robin plans the late game's whole group on the late day, through its window: no game
// on North 2 before the late game's expected end (12:25), none of Aarhus or Bjerringbro before that
// end and the hour's rest (13:25), each game on both rows of its pairing, the late game kept.
TEST_F(DeskRunningLate, ScheduleRoundRobinPlansTheGroupAroundTheLateGameItsFieldAndItsTeams) {
    CallLate(DeskAt(11, 25), DeskAt(11, 35));
    QString said;
    ScheduleRound(
        GameOf(3, 4),
        [&](TfrmPlanRound& d) {
            said = d.lblMatches->text();
            d.resize(1100, 700);
            SavePicture(&d, QStringLiteral("schedule_round_robin_match_running_late.png"));
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        },
        true);
    EXPECT_EQ(said, QStringLiteral("Scheduled: 5 matches.\n1 match in play stays where it is."));
    int planned = 0;
    for (const auto& [a, b] : {std::pair{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}) {
        TMatch* game = GameOf(a, b);
        const std::string name = std::to_string(a) + "-" + std::to_string(b);
        if (game->PlayTime().IsZero())
            continue;
        ++planned;
        ASSERT_NE(game->Court(), nullptr) << name;
        ExpectBothRowsAt(game, game->PlayTime(), game->Court(), name);
        if (game->Court() == Field(QStringLiteral("North 2")))
            EXPECT_TRUE(CompareMoments(game->PlayTime(), DeskAt(12, 25)) > 0) << name << " on the late field";
        if (a <= 2)
            EXPECT_TRUE(CompareMoments(game->PlayTime(), DeskAt(13, 25)) > 0) << name << " with a late team";
    }
    EXPECT_EQ(planned, 5);
    ExpectLateGameKept("the group scheduled");
    ExpectDeskAgrees("the group scheduled");
}

// When the late game runs past the day's last slot, Schedule Round says why it cannot place what it
// holds back: the teams of the next round, and a game whose only field it holds.
TEST_F(DeskRunningLate, ScheduleRoundSaysWhichMatchesInPlayHoldItsMatchesBackPastTheDaysLastSlot) {
    for (TMatch* row : {Late(), Late()->ReverseMatch()}) {
        row->SetPlayTime(DeskAt(15));
        row->Save();
    }
    CallLate(DeskAt(15, 25), DeskAt(15, 35));  // expected to end at 16:25, after 16:00, the last slot
    const QStringList rows = MatchRows();
    ScheduleRound(GameOf(1, 3), [&](TfrmPlanRound& d) {
        EXPECT_EQ(d.lblMatches->text(),
                  QStringLiteral("Scheduled: 0 matches. 2 matches could not be scheduled with the current settings. 2 of them "
                                 "wait for teams whose matches in play with their rest last until after the day's last slot."));
        d.resize(1100, 700);
        SavePicture(&d, QStringLiteral("schedule_round_held_back_by_teams_in_play.png"));
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    ScheduleRound(GameOf(3, 4), [&](TfrmPlanRound& d) {
        d.FSelectCourts = [this](TCourtList& courts) {
            courts.Clear();
            courts.Add(Field(QStringLiteral("North 2")));
            return true;
        };
        QTest::mouseClick(d.BtnSelectCourts, Qt::LeftButton);
        EXPECT_EQ(d.lblMatches->text(),
                  QStringLiteral("Scheduled: 0 matches. 1 matches could not be scheduled with the current settings. 1 of them "
                                 "waits for field North 2, which holds a match in play until after the day's last slot.\n"
                                 "1 match in play stays where it is."));
        SavePicture(&d, QStringLiteral("schedule_round_held_back_by_a_field_in_play.png"));
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(MatchRows(), rows) << "Cancel writes nothing";
    ExpectDeskAgrees("nothing scheduled");
}

// Plan Match on the late day, through its window: on North 2 alone no cell before 12:25 can be planned
// (OK's tip says why), North 2 chosen for 12:00 among every field is refused as taken, and 13:00 on
// North 2 is planned; a team of the late game is held until 12:25 and then rests until 13:25. On a
// cell the match cannot take OK is disabled, its tip says why, and nothing is written.
TEST_F(DeskRunningLate, PlanMatchOffersNoCellOnTheLateFieldBeforeItsEndAndOkSaysWhyNot) {
    CallLate(DeskAt(11, 25), DeskAt(11, 35));
    TMatch* free = GameOf(3, 4);
    TMatch* aarhus = GameOf(1, 3);
    const QStringList rows = MatchRows();
    const TFieldState fields = FileState();
    const struct {
        TMatch* Match;
        const char* CourtFilter;  // none: "<All>"
        int Hour;
        QStringList Said;
    } refused[] = {
        {free, "North 2", 12,
         {QStringLiteral("This time cannot be planned for this match."),
          QStringLiteral("Field North 2 holds a match in play expected to end at 12:25."),
          QStringLiteral("field North 2 is not available")}},
        {aarhus, nullptr, 12,
         {QStringLiteral("This time cannot be planned for this match."),
          QStringLiteral("Aarhus is still playing a match expected to end at 12:25.")}},
        {aarhus, nullptr, 13,
         {QStringLiteral("This time cannot be planned for this match."), QStringLiteral("Aarhus rests after its match in play until 13:25.")}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Hour);
        Dialogs.Messages.clear();
        PlanMatch(c.Match, [&](TfrmPlan& d) {
            if (c.CourtFilter)
                ChooseField(d.cbCourtFilter, QString::fromLatin1(c.CourtFilter));
            ClickCell(d, c.Hour);
            EXPECT_FALSE(d.PlanGrid1->PlanningValid()) << PlanDetails(d);
            EXPECT_FALSE(d.Button1->isEnabled());
            EXPECT_EQ(d.Button1->toolTip().toStdString(), c.Said.join(QLatin1Char('\n')).toStdString()) << "OK's tip tells why";
            d.resize(1000, 640);
            if (c.Match == free)
                SavePicture(&d, QStringLiteral("plan_match_no_cell_on_the_late_field.png"));
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            EXPECT_EQ(MatchRows(), rows);
            // On the late field the first cell it offers is 13:00.
            if (c.CourtFilter) {
                ClickCell(d, 13);
                EXPECT_TRUE(d.PlanGrid1->PlanningValid()) << PlanDetails(d);
            }
            QTest::mouseClick(d.Button2, Qt::LeftButton);
        });
        EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(MatchRows(), rows) << "nothing written";
    }
    // Every field: North 2 for 12:00 is refused as taken; for 13:00 it plans both rows there.
    Dialogs.Messages.clear();
    PlanMatch(free, [&](TfrmPlan& d) {
        ClickCell(d, 12);
        ASSERT_TRUE(d.PlanGrid1->PlanningValid()) << PlanDetails(d);
        EXPECT_EQ(d.cbCourt->currentText().left(7), QStringLiteral("North 1")) << "the box offers a free field first";
        ChooseField(d.cbCourt, QStringLiteral("North 2"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(MatchRows(), rows);
        ClickCell(d, 13);
        ChooseField(d.cbCourt, QStringLiteral("North 2"));
        SavePicture(&d, QStringLiteral("plan_match_late_field_after_its_end.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible()) << PlanDetails(d);
    });
    EXPECT_EQ(Dialogs.Messages, QStringList({QStringLiteral("Field North 2 already has a match at %1.\r\nPlease choose another field or time.")
                                                 .arg(DateTimeDisplayText(DeskAt(12)))}));
    EXPECT_EQ(FileState().Holds, fields.Holds);
    ExpectBothRowsAt(free, DeskAt(13), Field(QStringLiteral("North 2")), "Plan Match");
    ExpectLateGameKept("Plan Match");
}

// Plan Match of a match in play onto the field of another match in play: at 12:00, while the late game
// holds North 2, refused as taken; at 13:00, after its expected end, the match dialog's question. No
// leaves the file as it was; Yes moves the game there with its field, both rows, in one transaction of
// the file, and the late game, off its field without a result, is upcoming again.
TEST_F(DeskRunningLate, PlanMatchOfAMatchInPlayOntoAFieldHeldByAnotherAsksAfterItsEnd) {
    TMatch* other = GameOf(3, 4);
    Now = DeskAt(11, 30);
    Commands->AssignMatchToCourt(other, Field(QStringLiteral("South 1")));
    CallLate(DeskAt(11, 25), DeskAt(11, 35));
    ASSERT_EQ(Field(QStringLiteral("South 1"))->Match(), other);
    const QStringList rows = MatchRows();
    const TFieldState before = FileState();

    // The transactions of the file that write match or field rows.
    struct TWrites {
        bool Pending = false;
        int Transactions = 0;
    } writes;
    sqlite3* db = Files.DataModule()->Database().Handle();
    sqlite3_update_hook(
        db,
        [](void* log, int, const char*, const char* table, sqlite3_int64) {
            if (qstrcmp(table, "teammatch") == 0 || qstrcmp(table, "court") == 0)
                static_cast<TWrites*>(log)->Pending = true;
        },
        &writes);
    sqlite3_commit_hook(
        db,
        [](void* log) {
            auto* w = static_cast<TWrites*>(log);
            w->Transactions += w->Pending ? 1 : 0;
            w->Pending = false;
            return 0;
        },
        &writes);

    Dialogs.Messages.clear();
    Dialogs.Questions.clear();
    for (const bool yes : {false, true}) {
        Dialogs.Answer = yes;
        PlanMatch(other, [&](TfrmPlan& d) {
            d.cbLocationFilter->setCurrentIndex(0);  // "<All>"
            ClickCell(d, 12);
            ASSERT_TRUE(d.PlanGrid1->PlanningValid()) << PlanDetails(d);
            ChooseField(d.cbCourt, QStringLiteral("North 2"));
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "taken at 12:00";
            ClickCell(d, 13);
            ASSERT_TRUE(d.PlanGrid1->PlanningValid()) << PlanDetails(d);
            ChooseField(d.cbCourt, QStringLiteral("North 2"));
            if (yes)
                SavePicture(&d, QStringLiteral("plan_match_in_play_onto_the_late_field.png"));
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_EQ(d.isVisible(), !yes);
            if (!yes) {
                EXPECT_EQ(MatchRows(), rows) << "No writes nothing";
                QTest::mouseClick(d.Button2, Qt::LeftButton);
            }
        });
        if (!yes) {
            EXPECT_EQ(MatchRows(), rows);
            EXPECT_EQ(FileState(), before);
            EXPECT_EQ(writes.Transactions, 0);
            ExpectDeskAgrees("the question answered No");
        }
    }
    sqlite3_update_hook(db, nullptr, nullptr);
    sqlite3_commit_hook(db, nullptr, nullptr);
    const QString taken = QStringLiteral("Field North 2 already has a match at %1.\r\nPlease choose another field or time.")
                              .arg(DateTimeDisplayText(DeskAt(12)));
    EXPECT_EQ(Dialogs.Messages, QStringList({taken, taken}));
    EXPECT_EQ(Dialogs.Questions, QStringList({BusyFieldQuestion(), BusyFieldQuestion()}));
    EXPECT_EQ(writes.Transactions, 1) << "the move is one transaction";
    ExpectBothRowsOn(other, QStringLiteral("North 2"), "moved onto the late field");
    ExpectBothRowsAt(other, DeskAt(13), Field(QStringLiteral("North 2")), "moved onto the late field");
    EXPECT_EQ(Field(QStringLiteral("South 1"))->Match(), nullptr);
    EXPECT_TRUE(Late()->StartTime().IsZero()) << "the late game, off its field without a result, is upcoming again";
    EXPECT_TRUE(FileStart(Late()).isEmpty());
    EXPECT_TRUE(test_support::TVDocumentPart(BuildTournamentTVDocument(T(), false, 0, Now), QStringLiteral("SCHEDULED"))
                    .contains(Late()->AsXML()));
    ExpectDeskAgrees("moved onto the late field");
}

}  // namespace
