// The spreadsheet exports of the tournament's players, teams and officials: their columns described
// once, one row a record in collection order, and the file names proposed for them.
#pragma once

#include "platform/spreadsheet/xlsx_writer.h"

#include <QDate>
#include <QString>

namespace orvane {

class TTournament;

// Headers "MemberID", "Name", "Firstname", "Middlename", "Gender" ("M", "F" or empty), "DOB" (a date
// cell), "Country", "Club-ID", "Club".
TSpreadsheetTable PlayersExportTable(TTournament& tournament);
// Headers "Team", "TeamID", "Contact", "Address", "Postalcode", "City", "State", "Country",
// "PhoneHome", "PhoneWork", "Mobile", "Email", "ShirtColor".
TSpreadsheetTable TeamsExportTable(TTournament& tournament);
// Headers "Name", "Phone", "PhoneWork", "Mobile", "Email".
TSpreadsheetTable OfficialsExportTable(TTournament& tournament);

// "Players <tournament name>.xlsx", "Teams <short date>.xlsx", "Officials <short date>.xlsx", without
// the characters a file name cannot hold (a slash of the date included).
QString PlayersExportName(const QString& tournamentName);
QString TeamsExportName(const QDate& today);
QString OfficialsExportName(const QDate& today);
// The text without / \ : * ? " < > | and control characters, trimmed.
QString CleanExportFileName(const QString& name);

}  // namespace orvane
