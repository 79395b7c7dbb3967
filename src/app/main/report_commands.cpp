#include "app/main/report_commands.h"

#include "app/main/command_runner.h"
#include "editors/ui/select_people_dialog.h"
#include "model/core/tournament.h"
#include "reports/list_reports.h"
#include "reports/ui/court_schedule_dialog.h"
#include "reports/ui/list_report_dialogs.h"
#include "reports/ui/match_card_dialogs.h"
#include "reports/ui/print_people_dialog.h"
#include "reports/ui/report_preview.h"
#include "reports/ui/score_sheet_dialog.h"
#include "reports/ui/select_matches_dialog.h"
#include "shell/configuration.h"

#include <QAction>
#include <type_traits>
#include <QApplication>
#include <QMap>
#include <QPrintDialog>
#include <QPrinter>

namespace orvane {

namespace {

using namespace orvane::reports;

// The settings rows of the open tournament file; kept in memory while no file store is there.
class TFileReportSettings : public TScoreSheetSettings {
public:
    explicit TFileReportSettings(TTournamentFileService* service) : FStore(service ? service->Settings() : nullptr) {}
    int GetInt(const QString& name, int value) override {
        return FStore ? FStore->GetInt(name, value) : FInts.value(name, value);
    }
    bool GetBool(const QString& name, bool value) override {
        return FStore ? FStore->GetBool(name, value) : FBools.value(name, value);
    }
    void SetInt(const QString& name, int value) override {
        FStore ? FStore->SetInt(name, value) : void(FInts[name] = value);
    }
    void SetBool(const QString& name, bool value) override {
        FStore ? FStore->SetBool(name, value) : void(FBools[name] = value);
    }
    double GetFloat(const QString& name, double value) override {
        return FStore ? FStore->GetFloat(name, value) : FFloats.value(name, value);
    }
    void SetFloat(const QString& name, double value) override {
        FStore ? FStore->SetFloat(name, value) : void(FFloats[name] = value);
    }

private:
    TFileSettings* FStore = nullptr;
    QMap<QString, int> FInts;
    QMap<QString, bool> FBools;
    QMap<QString, double> FFloats;
};

}  // namespace

std::unique_ptr<TReportSettings> FileReportSettings(TTournamentFileService* service) {
    return std::make_unique<TFileReportSettings>(service);
}

namespace {

// The busy cursor while a report is gathered and laid out.
struct TReportBusyCursor {
    TReportBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TReportBusyCursor() { QApplication::restoreOverrideCursor(); }
};

template <class Build> void ShowBuilt(QWidget* window, TMessageSink& messages, Build build) {
    TReportDocument doc;
    {
        TReportBusyCursor busy;
        doc = build();
    }
    PreviewReportModal(doc, window, messages);
}

// "Teams" and "Players...": the selection dialog first, then the print dialog with a copy of the
// selected list. The team dialog keeps its field choice in the configuration.
void PrintPeople(QWidget* window, TMessageSink& messages, TTournament& t, TConfiguration& config, bool teams) {
    std::unique_ptr<TfrmSelectTeams> select(teams ? new TfrmSelectTeams(t, window, messages)
                                                  : new TfrmSelectPlayers(t, window, messages));
    select->setObjectName(teams ? QStringLiteral("TfrmSelectTeams") : QStringLiteral("TfrmSelectPlayers"));
    if (select->exec() != QDialog::Accepted)
        return;
    TfrmPrintPeople print(t, teams, window, messages);
    print.setObjectName(teams ? QStringLiteral("TfrmPrintTeams") : QStringLiteral("TfrmPrintPlayers"));
    for (TPlayer* p : select->PlayerList)
        print.PlayerList.Add(p);
    select.reset();
    if (teams) {
        print.FLoadFields = [&config] { return config.TeamFields; };
        print.FStoreFields = [&config](const QString& fields) {
            config.TeamFields = fields;
            config.Save();
        };
    }
    print.LoadFields();
    print.exec();
}

// "Round Robin Overview": the round robins to show, several at a time; nothing without a choice.
void RoundRobinOverview(QWidget* window, TMessageSink& messages, TTournament& t) {
    TfrmSelectDraw select(t, window, messages);
    select.setObjectName(QStringLiteral("TfrmSelectDraw"));
    select.MultiSelect = true;
    select.RoundRobinOnly = true;
    if (select.exec() != QDialog::Accepted || select.DrawList.empty())
        return;
    const std::vector<TDraw*> draws = select.DrawList;
    ShowBuilt(window, messages, [&] { return RoundRobinOverviewReport(t, draws); });
}

}  // namespace

void ConnectReportCommands(QWidget* window, TTournament& t, TTournamentFileService* service, TConfiguration& config,
                           const TCommandRunner& runner) {
    const auto on = [&](const char* name, std::function<void()> handler) { runner.Connect(name, std::move(handler)); };
    TMessageSink* messages = &runner.Messages();
    on("ReportMatchesPerDay", [window, messages, &t] { ReportMatchesPerDay(t, window, TReportDialogSeams(*messages)); });
    // The dialogs that take only the tournament run modally and do the rest themselves.
    const auto dialog = [&](const char* name, auto tag) {
        using TDialog = typename decltype(tag)::type;
        on(name, [window, messages, &t] {
            TDialog d(t, window, *messages);
            d.exec();
        });
    };
    dialog("ReportMatchesPerEvent", std::type_identity<TfrmMatchesPerEvent>());
    dialog("ReportMatchCards", std::type_identity<TfrmMatchCards>());
    dialog("ReportMatchCardsPerDraw", std::type_identity<TfrmMatchCardsPerDraw>());
    dialog("ReportEntries", std::type_identity<TfrmPrintEntries>());
    dialog("ReportDrawRoster", std::type_identity<TfrmPrintRoster>());
    dialog("ReportTeamMatches", std::type_identity<TfrmPlayerMatchesAll>());
    on("ReportCourtSchedule", [window, messages, &t, service] {
        TFileReportSettings settings(service);
        TfrmCourtSchedule dialog(t, settings, window, *messages);
        dialog.exec();
    });
    on("ReportScoreSheets", [window, messages, &t, service] {
        TFileReportSettings settings(service);
        TfrmPrintScoreSheets dialog(t, settings, window, *messages);
        dialog.exec();
    });
    on("ReportFinalPositions", [window, messages, &t] {
        TfrmPrintFinalPositions dialog(t, window, *messages);
        dialog.FPrint = [window, messages](const TReportDocument& doc) {
            if (!PrintersInstalled()) {
                messages->ShowMessage(NoPrinterMessage(), TMessageKind::Information, window);
                return;
            }
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog ask(&printer, window);
            if (ask.exec() == QDialog::Accepted)
                PrintReport(doc, printer);
        };
        dialog.exec();
    });
    on("ReportDrawList", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return DrawsReport(t); }); });
    on("ReportOfficials", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return OfficialsReport(t); }); });
    on("ReportPayments", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return PaymentsReport(t); }); });
    on("ReportFirstMatch", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return FirstMatchesReport(t); }); });
    on("ReportMatchNotes", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return MatchNotesReport(t); }); });
    on("ReportDrawStandings", [window, messages, &t] {
        TDrawList draws;
        GatherRoundRobinDraws(t, draws);
        if (!draws.IsEmpty())
            ShowBuilt(window, *messages, [&] { return DrawStandingsReport(t, draws); });
    });
    on("ReportTeams", [window, messages, &t, &config] { PrintPeople(window, *messages, t, config, true); });
    on("ReportPlayers", [window, messages, &t, &config] { PrintPeople(window, *messages, t, config, false); });
    on("ReportRoundRobinOverview", [window, messages, &t] { RoundRobinOverview(window, *messages, t); });
    on("ReportOverview", [window, messages, &t] { ShowBuilt(window, *messages, [&t] { return OverviewReport(t); }); });
}

}  // namespace orvane
