// Test helpers for draw skeletons: a text form of the records and a wiring check of the graph they make.
#pragma once

#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvane::test {

// "planning: source1, source2 > winnerTo/loserTo" for every record, joined by "; ".
inline std::string SkeletonText(const TDBMatches& records) {
    QStringList rows;
    for (int i = 0; i < records.Count(); ++i) {
        const TDBMatch* m = records[i];
        rows << QStringLiteral("%1: %2, %3 > %4/%5")
                    .arg(m->Planning())
                    .arg(m->Source1())
                    .arg(m->Source2())
                    .arg(m->WinnerTo())
                    .arg(m->LoserTo());
    }
    return rows.join(QStringLiteral("; ")).toStdString();
}

inline std::string RecordText(const TDBMatches& records, int planning) {
    const TDBMatch* m = records.ItemByPlanning(planning);
    if (!m)
        return "missing";
    return QStringLiteral("%1, %2 > %3/%4")
        .arg(m->Source1())
        .arg(m->Source2())
        .arg(m->WinnerTo())
        .arg(m->LoserTo())
        .toStdString();
}

struct TSkeletonRecord {
    int Planning, Source1, Source2, WinnerTo, LoserTo;
};

inline std::vector<TSkeletonRecord> Records(const TDBMatches& records) {
    std::vector<TSkeletonRecord> out;
    for (int i = 0; i < records.Count(); ++i) {
        const TDBMatch* m = records[i];
        out.push_back({m->Planning(), m->Source1(), m->Source2(), m->WinnerTo(), m->LoserTo()});
    }
    return out;
}

inline TDBMatches ToRecords(const std::vector<TSkeletonRecord>& draw) {
    TDBMatches out;
    for (const auto& r : draw)
        out.Add(r.Planning, r.Source1, r.Source2, r.WinnerTo, r.LoserTo);
    return out;
}

// The record steps of adding a consolation and a consolation play-off, on the plain form.
inline void ApplyConsolation(std::vector<TSkeletonRecord>& draw, const TDBMatches& consolation) {
    TDBMatches records = ToRecords(draw);
    AddConsolationRecords(records, consolation);
    draw = Records(records);
}

inline void ApplyPlayOff(std::vector<TSkeletonRecord>& draw, const TDBMatches& playOff) {
    TDBMatches records = ToRecords(draw);
    AddConsolationPlayOffRecords(records, playOff);
    draw = Records(records);
}

struct TWiringReport {
    std::vector<std::string> Faults;
    int Matches = 0;  // nodes with both sources that are not the loser node of their sources' meeting
};

// Checks that the skeleton is a consistent graph once codes are resolved to nodes (a code that names
// no node resolves to nothing): every source names the node back as its winner or loser target, every
// target lists the node as a source, codes are unique, and every node that is not an end node has a
// winner target. Exempt lists the known one-way references as (from, to) pairs.
inline TWiringReport CheckWiring(const std::vector<TSkeletonRecord>& draw, const std::function<bool(int)>& isEnd,
                                 const std::vector<std::pair<int, int>>& exempt = {}) {
    TWiringReport report;
    std::map<int, const TSkeletonRecord*> byCode;
    for (const auto& r : draw) {
        if (byCode.count(r.Planning))
            report.Faults.push_back("duplicate code " + std::to_string(r.Planning));
        byCode[r.Planning] = &r;
    }
    auto node = [&](int code) -> const TSkeletonRecord* {
        auto it = byCode.find(code);
        return code == 0 || it == byCode.end() ? nullptr : it->second;
    };
    auto isExempt = [&](int from, int to) {
        for (const auto& e : exempt)
            if (e.first == from && e.second == to)
                return true;
        return false;
    };
    for (const auto& r : draw) {
        const auto* s1 = node(r.Source1);
        const auto* s2 = node(r.Source2);
        for (const auto* s : {s1, s2})
            if (s && s->WinnerTo != r.Planning && s->LoserTo != r.Planning && !isExempt(s->Planning, r.Planning))
                report.Faults.push_back(std::to_string(r.Planning) + " has source " + std::to_string(s->Planning) +
                                        " that does not name it back");
        for (int target : {r.WinnerTo, r.LoserTo}) {
            const auto* t = node(target);
            if (t && t->Source1 != r.Planning && t->Source2 != r.Planning && !isExempt(t->Planning, r.Planning))
                report.Faults.push_back(std::to_string(r.Planning) + " targets " + std::to_string(target) +
                                        " that does not list it as a source");
        }
        if (!node(r.WinnerTo) && !isEnd(r.Planning))
            report.Faults.push_back(std::to_string(r.Planning) + " has no winner target");
        const bool loserNode = (s1 && s1->LoserTo == r.Planning) || (s2 && s2->LoserTo == r.Planning);
        if (s1 && s2 && !loserNode)
            ++report.Matches;
    }
    return report;
}

inline bool AtLevelOne(int code) { return code % 100000 / 1000 == 1; }

}  // namespace orvane::test
