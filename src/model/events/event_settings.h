// The draw settings planned for an event before its draws are made, as the draw wizard keeps them.
#pragma once

namespace orvane {

struct TEventSettings {
    int MainDrawType = 0;
    int MainDrawSize = 0;
    int NumMainDraws = 1;
    int Consolation = 0;
    int ConsolationPlayOffSize = 0;
    int PlayOffSize = 0;
    int QualificationType = 0;
    int QualificationSize = 0;
    int NumQualifications = 0;
    int QualificationEndSize = 0;
    int NumLinks = 0;
    int MatchBreak = 0;  // minutes between matches
};

}  // namespace orvane
