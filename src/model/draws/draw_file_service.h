// What the draw dialogs and wizards ask of the open tournament file beyond the model's own saves: the
// writers of a draw's node structure, reading a draw back, one transaction around a change of many
// steps, and the tournament's stored choices. The data module implements it; tests may wrap it to
// make a step fail.
#pragma once

#include "base/file_settings.h"
#include "base/progress_update.h"

#include <QString>

#include <functional>

namespace orvane {

class TDraw;

class TDrawFileService {
public:
    virtual ~TDrawFileService() = default;

    // The structure writers: the nodes of a new draw, a resize, the consolation, the consolation
    // play-off and the draw's automatic links.
    virtual void CreateDraw(TDraw* draw) = 0;
    virtual void ResizeDraw(TDraw* draw) = 0;
    virtual void AddConsolation(TDraw* draw) = 0;
    virtual void AddConsolationPlayoff(TDraw* draw) = 0;
    virtual void AddLinks(TDraw* draw) = 0;
    // Reads the draw's nodes from the file again.
    virtual void LoadDraw(TDraw* draw) = 0;

    // Runs the work inside one transaction of the file: written when it returns, rolled back and the
    // error passed on when it throws. The model is then ahead of the file; the caller reads the file
    // again.
    virtual void RunInTransaction(const std::function<void()>& work) = 0;

    // The tournament's stored choices (the settings rows of the file).
    virtual TFileSettings& Settings() = 0;

    // Told the done and total steps of the long writers; none by default.
    virtual void SetProgressHandler(TProgressUpdate handler) { (void)handler; }
};

}  // namespace orvane
