// A tournament file for the draw dialogs' tests: an event with entries in its main stage, written
// through the data module so that what the dialogs make can be read back after reopening the file,
// and a file service that fails at a chosen writer.
#pragma once

#include "data_module_fixture.h"
#include "editors/draws/make_draws.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/event_settings.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "test_support/names_of.h"

#include <stdexcept>

namespace orvane {

// The data module with one writer made to fail.
class TFailingDrawFile : public TDrawFileService {
public:
    explicit TFailingDrawFile(TDrawFileService& file) : F(file) {}
    QString FailAt;  // "CreateDraw", "AddConsolation", "AddLinks", "LoadDraw", "ResizeDraw"
    void CreateDraw(TDraw* d) override { Step("CreateDraw"); F.CreateDraw(d); }
    void ResizeDraw(TDraw* d) override { Step("ResizeDraw"); F.ResizeDraw(d); }
    void AddConsolation(TDraw* d) override { Step("AddConsolation"); F.AddConsolation(d); }
    void AddConsolationPlayoff(TDraw* d) override { Step("AddConsolationPlayoff"); F.AddConsolationPlayoff(d); }
    void AddLinks(TDraw* d) override { Step("AddLinks"); F.AddLinks(d); }
    void LoadDraw(TDraw* d) override { Step("LoadDraw"); F.LoadDraw(d); }
    void RunInTransaction(const std::function<void()>& work) override { F.RunInTransaction(work); }
    TFileSettings& Settings() override { return F.Settings(); }

private:
    void Step(const char* name) {
        if (FailAt == QLatin1String(name))
            throw std::runtime_error("disk full");
    }
    TDrawFileService& F;
};

class DrawsFile : public DataModule {
protected:
    void SetUp() override {
        DataModule::SetUp();
        Event = Build.Event("Men's Singles");
        MainStage = Build.Stage(Event, "Main Draw", 1, 1);
    }
    // Entries named Player 01 .. in the stage.
    std::vector<TEntry*> AddEntries(TStage* stage, int count) { return Build.Entries(stage, count); }
    // One draw of the type and size in the main stage, made as the wizards make it.
    TDraw* MakeDraw(int type, int size, const QString& name) {
        TEventSettings s(&FT);
        s.NumQualifications = 0;
        s.MainDrawType = type;
        s.MainDrawSize = size;
        s.MainDrawName = name;
        s.MainDrawStage = MainStage;
        editors::MakeDraws(Event, &s, FDm);
        return DrawNamed(name);
    }
    // The first-round positions that hold an entry.
    static int EntriesIn(TDraw* d) {
        int n = 0;
        for (TMatch* m : d->Matches())
            if (!m->Source1() && m->Entry())
                ++n;
        return n;
    }
    TDraw* DrawNamed(const QString& name) {
        for (TDraw* d : FT.Draws())
            if (d->Name() == name)
                return d;
        return nullptr;
    }
    void ReopenFile() {
        Reopen();
        Event = FT.Events().Items(0);
        MainStage = nullptr;
        for (TStage* s : Event->Stages())
            if (s->StageType() == 1)
                MainStage = s;
    }
    QStringList StageNames() const { return test_support::NamesOf(Event->Stages()); }

    TEvent* Event = nullptr;
    TStage* MainStage = nullptr;
};

}  // namespace orvane
