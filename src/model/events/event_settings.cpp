/*
 * Keeps the planned draws in an owning list and turns eight core choices into a comma text and
 * back. Writing and reading rely on the same order of values, so a change to one needs the same
 * change in the other. Reading also accepts a shorter seven-value form and derives the number of
 * links.
 */
#include "model/events/event_settings.h"

#include "model/sport/sport_setup.h"

namespace orvane {

// The list owns the setting; the returned pointer stays valid while more are added, since a
// growing vector moves the owners and not the settings.
TDrawSetting* TDrawSettings::Add() {
    FItems.push_back(std::make_unique<TDrawSetting>());
    return FItems.back().get();
}

TDrawSetting* TDrawSettings::AddDrawSetting(const QString& name, TDrawType drawType, int drawSize, int drawEndSize,
                                            int drawGroup, bool qualification, int stageType, int playOffSize,
                                            int consolation, int consolationPlayOffSize, int lastFeedInRound,
                                            int position) {
    TDrawSetting* s = Add();
    s->Name = name;
    s->DrawType = drawType;
    s->DrawSize = drawSize;
    s->DrawEndSize = drawEndSize;
    s->DrawGroup = drawGroup;
    s->Qualification = qualification;
    s->StageType = stageType;
    s->PlayOffSize = playOffSize;
    s->Consolation = consolation;
    s->ConsolationPlayOffSize = consolationPlayOffSize;
    s->LastFeedInRound = lastFeedInRound;
    s->Position = position;
    return s;
}

QString TEventSettings::CommaText() const {
    QStringList items;
    for (int v : {MainDrawType, MainDrawSize, Consolation, PlayOffSize, ConsolationPlayOffSize, QualificationType,
                  NumQualifications, QualificationSize})
        items << QString::number(v);
    return items.join(u',');
}

void TEventSettings::SetCommaText(const QString& value) {
    QStringList items = SplitCommaText(value);
    // Texts written by CommaText carry the consolation play-off size as their fifth value; the
    // built-in seven-value texts lack it.
    const bool withConsolationPlayOff = items.size() >= 8;
    // Padding to seven lets number read its indexes without a check; a missing or unreadable value
    // takes its fallback.
    while (items.size() < 7)
        items << QString();
    auto number = [&items](int index, int fallback) {
        bool ok = false;
        const int v = items[index].toInt(&ok, 10);
        return ok ? v : fallback;
    };
    MainDrawType = number(0, 1);
    MainDrawSize = number(1, 32);
    Consolation = number(2, 0);
    PlayOffSize = number(3, 0);
    const int qualifying = withConsolationPlayOff ? 5 : 4;
    ConsolationPlayOffSize = number(withConsolationPlayOff ? 4 : 3, 0);
    QualificationType = number(qualifying, 0);
    NumQualifications = number(qualifying + 1, 0);
    QualificationSize = number(qualifying + 2, 0);
    // Two links need qualifiers for at most half the main draw: 16 in a draw of 32 give 2, 17 give
    // 1.
    NumLinks = 2 * NumQualifications <= MainDrawSize ? 2 : 1;
}

}  // namespace orvane
