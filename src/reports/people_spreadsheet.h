// Writes a team or player list to a spreadsheet file (.xlsx): the tournament's name, the list's title
// and the program with the tournament's web site on top, then the headers (bold, thin bottom border)
// and one row a record. The file is written beside the target and renamed over it when complete.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::reports {

struct TSpreadsheetHeading {
    QString TournamentName;
    QString Title;        // "Teams" or "Players"; also the sheet's name
    QString ProgramLine;  // the program's title, " - " and the tournament's web site
};

// table: the headers first, then the rows. False with a message when the file cannot be written.
bool WritePeopleSpreadsheet(const TSpreadsheetHeading& heading, const std::vector<QStringList>& table,
                            const QString& fileName, QString* error);

// The name proposed for the file: "Teams" (or "Players"), a blank and the tournament's name, without
// the characters a file name cannot hold, with the extension.
QString ProposedSpreadsheetName(const QString& title, const QString& tournamentName);

}  // namespace orvane::reports
