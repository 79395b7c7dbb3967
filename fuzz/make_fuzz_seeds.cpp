// Build tool: writes the seed inputs of the fuzz targets into <folder>/<target name>/.
#include "archive/archive.h"
#include "archive/compressors.h"
#include "archive/lzh_coder.h"
#include "archive/lzrw1kh.h"
#include "archive/memory_stream.h"
#include "archive/zlib_streams.h"
#include "database/data_module.h"
#include "online/xbk_sync.h"
#include "platform/spreadsheet/xls_cells_format.h"
#include "platform/spreadsheet/xls_reader.h"
#include "workbook_fixture.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Repeats one line of 59 bytes and cuts the result at n, so equal sizes give equal bytes and
// longer samples hold repeats for the coders to find. Sample(60) is the whole line and the first
// letter of the next; Sample(0) is empty.
QByteArray Sample(int n) {
    QByteArray s;
    while (s.size() < n)
        s += "round 1 match on court 3: player a beats player b 6-4 6-3\r\n";
    s.truncate(n);
    return s;
}

// Makes the folder with its parents and replaces a seed of the same name, so the tool can run
// again over its own output. A folder that could not be made shows up as a failed open; that and a
// short write raise, which main turns into exit code 1.
void Put(const QString& folder, const QString& name, const QByteArray& data) {
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        throw std::runtime_error("cannot write a seed");
}

// The files of a split archive one after the other, as the part-file target takes them: headers
// and table, the members in the store and zlib modes, then the table again.
QByteArray SplitArchive(const QString& folder, int32_t partSize) {
    const QString name = folder + QStringLiteral("/split.dat");
    {
        // The inner block ends the writing stream before the parts are opened again for reading.
        orvane::TFragmentedStream s(name, orvane::fmCreate, partSize);
        orvane::TArchiveHeader header;
        header.SetMaxArchiveFileSize(partSize);
        orvane::TArchiveFAT fat;
        // The lengths here must agree with the sizes given to AddFile below, where they are typed
        // in by hand.
        const QByteArray data[] = {Sample(200), Sample(900)};
        fat.AddFile(QStringLiteral("a.txt"), QStringLiteral("sub"), QString(), 200, orvane::cmStore);
        fat.AddFile(QStringLiteral("b.txt"), QString(), QString(), 900, orvane::cmGZip);
        // This first writing keeps the room for the header and table in front of the members.
        // Positions, packed sizes and the number of parts are not known yet.
        header.SaveToStream(s);
        fat.SaveToStream(s);
        for (int i = 0; i < 2; ++i) {
            orvane::TArchiveFATEntry& entry = *fat.GetFATEntry(i);
            // The member begins where the stream stands now, and its packed size is how far the
            // compressor moves the stream, so nothing else may be written between the two readings
            // of the position.
            entry.FPosition = static_cast<int32_t>(s.Position());
            orvane::TMemoryStream source(data[i]);
            orvane::MakeCompressor(entry.FCompressMode)->CompressStream(source, s, source.Size());
            entry.FSizeInArchive = static_cast<int32_t>(s.Position() - entry.FPosition);
            entry.FAction = orvane::TAction::aNothing;
        }
        // Writes the header and table again over the first ones, now with the values filled in.
        // This relies on both taking the same room as before; a longer table would run into the
        // first member.
        s.SetPosition(0);
        header.SetNrArchiveFiles(static_cast<uint8_t>(s.NrFragments()));
        header.SaveToStream(s);
        fat.SaveToStream(s);
        s.Finish();
    }
    orvane::TFragmentedStream r(name, orvane::fmOpenRead, 0);
    QByteArray all;
    // The parts are joined in the order of their numbers with nothing between them.
    for (int n = 0; n < r.NrFragments(); ++n) {
        QFile f(r.FragmentFileName(n));
        f.open(QIODevice::ReadOnly);
        all += f.readAll();
    }
    return all;
}

// Runs the encoder over a byte array through two callbacks: one hands it the input, the other
// gathers what it puts out. Both work on locals of this function, which is sound because the
// encoding is over before it returns.
QByteArray Lzh(const QByteArray& in) {
    QByteArray out;
    qsizetype pos = 0;
    orvane::LzhEncode(
        [&](uint8_t* b, int32_t n) {
            // Returning 0 tells the encoder that the input has ended. An empty array says so at
            // the first call.
            if (pos >= in.size() || n <= 0)
                return 0;
            *b = static_cast<uint8_t>(in[pos++]);
            // One byte is handed over per call, however many were asked for, and the returned
            // count says so.
            return 1;
        },
        [&](const uint8_t* b, int32_t n) {
            out.append(reinterpret_cast<const char*>(b), n);
            // Reports the whole piece as taken.
            return n;
        });
    return out;
}

// A small tournament file: an event with a stage, two players and their entries, an elimination
// draw of 4 with its skeleton and a play-off, a court, a setting. Rewritten with the smallest page
// size, so that the fuzzer's inputs stay short.
QByteArray SmallTournamentFile(const QString& folder) {
    // The file is created first, as the module below opens an existing one.
    const QString name = folder + QStringLiteral("/small.bkw");
    orvane::Tdm::CreateFile(name);
    {
        // The model and the module live in this block, so both are gone before the file is opened
        // directly for the rewrite.
        orvane::TTournament t;
        orvane::Tdm dm(t);
        dm.Open(name);
        dm.ConnectDB();
        // Records are saved as soon as they are filled, and those referred to come first: the
        // event before its stage, the location before its court, both event and stage before the
        // draw.
        orvane::TEvent* event = t.Events().Add();
        event->SetName(QStringLiteral("Singles"));
        event->Save();
        orvane::TStage* stage = t.Stages().Add();
        stage->SetEvent(event);
        stage->Save();
        orvane::TLocation* location = t.Locations().Add();
        location->SetName(QStringLiteral("Hall"));
        location->Save();
        orvane::TCourt* court = t.Courts().Add();
        court->SetLocation(location);
        court->Save();
        orvane::TDraw* draw = t.Draws().Add();
        draw->SetEvent(event);
        draw->SetStage(stage);
        draw->SetDrawType(1);
        draw->SetDrawSize(4);
        draw->SetPlayOffSize(4);
        draw->Save();
        // These calls need the draw saved above and keep this order: the draw is created, its
        // links are added, and then it is loaded.
        dm.CreateDraw(draw);
        dm.AddLinks(draw);
        dm.LoadDraw(draw);
        for (const char* n : {"Smith", "Jones"}) {
            orvane::TPlayer* p = t.Players().Add();
            p->SetPlayerType(1);
            p->SetName(QString::fromLatin1(n));
            p->Save();
            orvane::TEntry* e = t.Entries().Add();
            e->SetEvent(event);
            // A singles entry, so the first player is the only one set.
            e->SetPlayer1(p);
            e->Save();
        }
        dm.Settings().SetString("director", "Ann");
        dm.Close();
    }
    {
        orvane::TSqliteDatabase db;
        db.Open(name, false);
        // SQLite applies a new page size during VACUUM, and not while the file is in WAL mode, so
        // leaving that mode comes first. It also brings the contents together in the one file read
        // below. 512 bytes is SQLite's smallest page.
        db.Execute("PRAGMA journal_mode=DELETE; PRAGMA page_size=512; VACUUM;");
    }
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the small tournament file");
    return f.readAll();
}

// A request of every item type, a service error and an answer with a reply, as UTF-8.
std::vector<std::pair<QString, QByteArray>> WebDocuments() {
    orvane::TXBKSync request(QStringLiteral("PUBLISHTOURNAMENT"));
    // The ampersand here and the angle brackets in the names and HTML below must be escaped by the
    // writer, so the seed shows the fuzzer escaped text.
    request.AddLicenseInfo(orvane::TClientIdentity{QStringLiteral("WS"), QStringLiteral("Club & Co")});
    orvane::TXMLNode* t = request.AddTournament(QStringLiteral("C"), QStringLiteral("Open <2024>"), 1, 2, 3);
    request.AddDay(t, orvane::TDateTime::Encode(2024, 3, 5, 14, 30));
    request.AddEntryFormItem(t, 1, QStringLiteral("Fee"), 2, true, 12.5, 3);
    request.AddTimeItem(t, QStringLiteral("Start"), orvane::TDateTime::Encode(2024, 3, 5, 9, 0));
    request.AddHtmlItem(t, QStringLiteral("Text"), QStringLiteral("<b>x</b>"));
    request.AddBinaryItem(t, QStringLiteral("Note"), QStringLiteral("caf\u00e9"));
    request.AddFile(QStringLiteral("a.bin"), 1, QString(), QByteArray(100, 'x'));
    // The request comes from the program's own writer; the other two are typed out. The last one
    // holds forms of XML to start from: a declaration, a comment, CDATA, single quotes, an equals
    // sign inside a value and an element without content.
    return {
        {QStringLiteral("request"), request.AsUnicodeString().toUtf8()},
        {QStringLiteral("error"), QByteArray("<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">5003</ITEM>"
                                             "<ITEM ID=\"Message\" TYPE=\"String\">Too old</ITEM></GROUP></ZARADADOD>")},
        {QStringLiteral("replies"), QByteArray("<?xml version='1.0'?><!-- c --><ZARADADOD><GROUP ID=\"Replies\"><GROUP ID=\"R\">"
                                               "<ITEM ID=\"ID\"><![CDATA[{0A1B}]]></ITEM><ITEM A='1' B=\"x=y\"/></GROUP>"
                                               "</GROUP></ZARADADOD>")},
    };
}

QByteArray ReadFile(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read a seed's file");
    return f.readAll();
}

// Workbooks as the import tests write them: texts with accents, numbers, dates, a merged header, an
// empty and a second filled sheet; the .xls reader program's output; .csv texts in each encoding.
void SpreadsheetSeeds(const QString& root, const QString& temp) {
    using orvane::test_support::TFixtureRows;
    // The cells mix the kinds a fixture row can hold here: text, a date, a whole number, a
    // fraction and, as std::monostate, an empty cell.
    const TFixtureRows people{{QString("Team"), QString("Name"), QString("DOB"), QString("Position")},
                              {QString("Eagles"), QStringLiteral("Zo\u00eb M\u00fcller"), QDate(1985, 7, 3), 2.0},
                              {QString("Hawks"), QStringLiteral("\u5c71\u7530"), std::monostate{}, 1.5}};
    const QString one = temp + QStringLiteral("/one.xlsx");
    orvane::test_support::WriteXlsx(one, {{"People", people}});
    const QString several = temp + QStringLiteral("/several.xlsx");
    orvane::test_support::WriteXlsx(several, {{"Empty", {}},
                                              {"Officials", {{}, {QString("Name"), QString("Phone")}, {QString("Ann"), QString("030")}},
                                               [](lxw_worksheet* ws, lxw_workbook*) {
                                                   // The merged title covers columns 0 to 2 of row 0.
                                                   // The rows given above leave that row empty for it,
                                                   // so the column names stand in row 1.
                                                   worksheet_merge_range(ws, 0, 0, 0, 2, "Officials 2026", nullptr);
                                               }},
                                              {"People", people}});
    // An .xlsx file is a zip file, so the same bytes serve both targets.
    for (const auto& [name, file] : {std::pair{"one", one}, std::pair{"several", several}}) {
        const QByteArray bytes = ReadFile(file);
        Put(root + "/xlsx", QString::fromLatin1(name), bytes);
        Put(root + "/zip", QString::fromLatin1(name), bytes);
    }
    // The .xls reader program's output for the tests' workbook, and one by hand with the records that
    // workbook lacks: a date with a time, a time, a sheet whose cells were left out.
    Put(root + "/xls", QStringLiteral("players"),
        orvane::RunXlsReader(QStringLiteral(BKW_EXCHANGE_DATA "players.xls"), orvane::TWorkbookLimits{}));
    {
        namespace x = orvane::xls_cells;
        QByteArray out(x::kMagic, x::kMagicSize);
        // Appends the number lowest byte first, whatever the machine's own order: 70000 is 0x11170
        // and gives 70 11 01 00.
        const auto u32 = [&](quint32 v) {
            for (int i = 0; i < 4; ++i)
                out += char((v >> (8 * i)) & 0xff);
        };
        // A text record is the tag, the row, the column, the length and the bytes. The length
        // counts UTF-8 bytes, not characters: the name with the accent below has 3 characters and
        // length 4.
        const auto text = [&](char tag, quint32 row, quint32 column, const QByteArray& t) {
            out += tag;
            u32(row);
            u32(column);
            u32(quint32(t.size()));
            out += t;
        };
        // Both names are written before the first sheet record; the sheets then follow in the same
        // order, Times first and Big second.
        for (const QByteArray& name : {QByteArray("Times"), QByteArray("Big")}) {
            out += x::kName;
            u32(quint32(name.size()));
            out += name;
        }
        out += x::kSheet;
        // The sheet's size, 3 rows by 2 columns, must cover the cells that follow; the last row
        // used is 2 and the last column 1, counted from 0.
        u32(3);
        u32(2);
        // 1 announces a sheet with its cells; the second sheet below has 0 and no cells.
        out += char(1);
        text(x::kText, 0, 0, QStringLiteral("Zo\u00eb").toUtf8());
        text(x::kDateTime, 1, 0, "1985-07-03 10:30:00");
        text(x::kTime, 2, 1, "23:59:59");
        // An integer record has no length: after row and column comes the value in four bytes. -7
        // goes through quint32 and is written as F9 FF FF FF.
        out += x::kInt;
        u32(1);
        u32(1);
        u32(quint32(-7));
        out += x::kSheet;
        // 70000 rows by 256 columns would be 17,920,000 cells, far above the 200,000 the .xls
        // target allows, yet the record itself stays a few bytes long.
        u32(70000);
        u32(256);
        out += char(0);
        out += x::kEnd;
        Put(root + "/xls", QStringLiteral("times"), out);
    }

    // The first byte: the encoding (0 UTF-8, 1 ISO-8859-1, 2 UTF-16) and the separator (0x10 ';').
    const QString text = QStringLiteral("Name;Note\r\n\"M\u00fcller; Hans\";\"said \"\"hi\"\"\nand left\"\r\n;\r\n\r\nZo\u00eb;x\r\n");
    Put(root + "/csv", QStringLiteral("utf8"), QByteArray("\x10") + text.toUtf8());
    // Latin-1 can hold this text because its accented letters are within that set; a letter
    // outside it would be lost here.
    Put(root + "/csv", QStringLiteral("latin1"), QByteArray("\x11") + text.toLatin1());
    // The byte order mark goes in front of the text and behind the choosing byte, as that byte is
    // added afterwards.
    QStringEncoder utf16(QStringConverter::Utf16, QStringConverter::Flag::WriteBom);
    Put(root + "/csv", QStringLiteral("utf16"), QByteArray("\x12") + QByteArray(utf16.encode(text)));
    // The text holds NUL bytes, so its length is given: 1 choosing byte, 11 for the first line and
    // 10 for the second make 22. Change the number together with the text.
    Put(root + "/csv", QStringLiteral("nul"), QByteArray("\x00Name,Phone\nAn\0n,030\0\n", 22));

    // Sheets of people as CSV text: '#' a number, "#d" a date.
    Put(root + "/sheet_import", QStringLiteral("teams"),
        QByteArray("\x00Team,TeamID,Contact,Address,Postalcode,City,State,PhoneHome,PhoneWork,Mobile,Email,Country,"
                   "Event,ShirtColor,EntryDate\n Eagles ,T1,Ann,Main St 1,1234,Utrecht,UT,030,031,06,a@b.org,NED,Men,"
                   "red,#d45000\n,skipped\nEagles,,Bob\n"));
    Put(root + "/sheet_import", QStringLiteral("players"),
        QByteArray("\x00MemberID,Name,Firstname,Middlename,Gender,Club,Country,DOB,Team,Position,Email,TeamID,Club-ID\n"
                   "1,Smith,ann,van,v,TC North,NED,03071985,Eagles,#2,a@b.org,T1,C1\n2,Jones,Bob,,M,,Atlantis,#d31000.5,,x,,,\n"
                   "3,Lee,,,F,TC North,,1985-07-03,,#1e300,,,C1\n"));
    // 0xff has every bit set, so the target moves every field to another column: field 0 gets (0 +
    // 255) % 6 - 1 = 2, and field 3 gets -1. The rows include one with empty cells alone and one
    // shorter than the header.
    Put(root + "/sheet_import", QStringLiteral("officials"),
        QByteArray("\xffName,Phone,PhoneWork,Mobile,Email\nAnn,030,031,06,a@b.org\n,,,,\nBob\n"));
}

// Answers of the web service as the tests give them: updates, online entries with their teams.
void AnswerSeeds(const QString& root) {
    // One update group, used twice below. Its file name is a path with parent steps instead of a
    // plain name.
    const QByteArray update =
        "<GROUP ID=\"Update\"><ITEM ID=\"Name\" TYPE=\"String\">Orvane</ITEM><ITEM ID=\"Description\" TYPE=\"String\">d</ITEM>"
        "<ITEM ID=\"URL\" TYPE=\"String\">http://downloads.example/setup.exe</ITEM><ITEM ID=\"Filename\" TYPE=\"String\">"
        "../../.bashrc</ITEM><ITEM ID=\"Filedate\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"5\" D=\"2\" H=\"0\" M=\"0\" "
        "S=\"0\" MS=\"0\"/></ITEM><ITEM ID=\"Filesize\" TYPE=\"Integer\">2048</ITEM><ITEM ID=\"Message\" TYPE=\"String\">"
        "Fixes</ITEM><ITEM ID=\"VersionHi\" TYPE=\"Integer\">2024</ITEM><ITEM ID=\"VersionLo\" TYPE=\"Integer\">2</ITEM></GROUP>";
    // A well-formed answer that offers no update, unlike the error answer below.
    Put(root + "/update_check", QStringLiteral("none"), "<ZARADADOD><GROUP ID=\"Updates\"/></ZARADADOD>");
    Put(root + "/update_check", QStringLiteral("two"), "<ZARADADOD><GROUP ID=\"Updates\">" + update + update + "</GROUP></ZARADADOD>");
    Put(root + "/update_check", QStringLiteral("error"),
        "<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">5003</ITEM><ITEM ID=\"Message\" "
        "TYPE=\"String\">Too old</ITEM></GROUP></ZARADADOD>");

    // Puts the value between the tags as it stands, without escaping, so callers must pass text
    // that is already valid XML content.
    auto item = [](const char* id, const char* type, const QByteArray& value) {
        return "<ITEM ID=\"" + QByteArray(id) + "\" TYPE=\"" + type + "\">" + value + "</ITEM>";
    };
    // Builds one entrant with its teams, given as pairs of team ID and event ID. The team groups
    // are put together first and set inside the Teams group at the end. Team names start with a
    // space, so that names with outer blanks are read as well.
    auto entrant = [&](int status, const QByteArray& last, std::vector<std::pair<int, int>> teams) {
        QByteArray groups;
        for (const auto& [id, event] : teams)
            groups += "<GROUP ID=\"Team\">" + item("ID", "Integer", QByteArray::number(id)) +
                      item("Name", "String", " Team " + QByteArray::number(id)) +
                      item("EventID", "Integer", QByteArray::number(event)) + "</GROUP>";
        return "<GROUP ID=\"Entrant\">" + item("status", "Integer", QByteArray::number(status)) +
               item("FirstName", "String", "Ann") + item("MiddleName", "String", "") + item("LastName", "String", last) +
               item("Address1", "String", "Main Street 1") + item("PostalCode", "String", "1234 AB") +
               item("City", "String", "Utrecht") + item("Country", "String", "NED") + item("PhoneHome", "String", "030-1") +
               item("PhoneWork", "String", "030-2") + item("PhoneMobile", "String", "06-3") +
               item("Email", "String", "ann@example.org") + item("Comments", "String", "Late") +
               "<ITEM ID=\"EntryDate\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"3\" D=\"5\" H=\"10\" M=\"0\" S=\"0\" "
               "MS=\"0\" /></ITEM><GROUP ID=\"Teams\">" +
               groups + "</GROUP></GROUP>";
    };
    // The IDs fit the tournament of the online entries target: 12 and 13 are on its two teams, 14
    // is in its list of deleted ones, and 11 is new there but given by two entrants. Change them
    // together with that target.
    Put(root + "/online_entries", QStringLiteral("entries"),
        "<ZARADADOD><GROUP ID=\"Entries\">" + entrant(0, "Smith", {{11, 1}, {12, 2}}) + entrant(100, "Jones", {{13, 1}}) +
            entrant(0, "Vries", {{14, 1}, {11, 1}}) + "</GROUP></ZARADADOD>");
    Put(root + "/online_entries", QStringLiteral("empty"), "<ZARADADOD><GROUP ID=\"Entries\"/></ZARADADOD>");
}

// Scores typed set by set: the format bytes (sport, sets, set type, last set type, default score,
// switches, status, points type), then texts typed (9 + 16 (n - 1): n characters), moves down (5),
// left (2), up (4), to the start (0) and a click (8 and two coordinates).
QByteArray Score(std::initializer_list<int> format, const std::vector<QByteArray>& steps) {
    // The target takes eight format bytes before the first step, so format must have eight values,
    // each fitting a byte.
    QByteArray bytes;
    for (int b : format)
        bytes += static_cast<char>(b);
    for (const QByteArray& step : steps)
        bytes += step;
    return bytes;
}

void ScoreSeeds(const QString& root) {
    // The target reads a byte whose remainder by 16 is 9 as a text of byte / 16 + 1 characters.
    // "25" gets 9 + 16 = 25, which reads back as 2 characters. The text must have 1 to 16
    // characters; 16 give 249, and 17 would no longer fit the byte.
    auto typed = [](const char* text) { return static_cast<char>(9 + 16 * (std::strlen(text) - 1)) + QByteArray(text); };
    const QByteArray down(1, 5);
    // 0x1b switches on auto-complete, tie-break and all players present, and its upper half makes
    // the winner 1. The closing byte 1 is the move to the end.
    Put(root + "/score_entry", QStringLiteral("tennis"),
        Score({0, 3, 0, 0, 6, 0x1b, 0, 0}, {typed("6"), down, typed("4"), down, typed("3"), down, typed("6"), down,
                                            typed("7"), down, typed("6"), down, down, QByteArray(1, 1)}));
    // Set type 35 is a place in the target's table of known types and stands for 1102. Byte 7
    // resets the automatic score, and "9a" holds a letter that typing must drop.
    Put(root + "/score_entry", QStringLiteral("volleyball"),
        Score({4, 5, 35, 35, 25, 0x11, 0, 0}, {typed("13"), down, down, typed("25"), down, typed("16"), QByteArray(1, 2),
                                               QByteArray(1, 4), QByteArray(1, 7), typed("9a")}));
    // Here the score status is 1, and 0x80 gives points type 2. The click bytes 0x40 are 64 each,
    // from which the target takes 20, so it lands at 44, 44.
    Put(root + "/score_entry", QStringLiteral("walkover"),
        Score({2, 3, 21, 21, 21, 0x1d, 1, 0x80}, {typed("999999999999"), QByteArray("\x08\x40\x40", 3), typed("21"), down,
                                                  typed("-")}));
}

}  // namespace

// Writes the seeds target by target below the given folder, with a work folder inside it for files
// that must exist on disk first. The first exception ends the run with code 1 and leaves the seeds
// written so far; a wrong number of arguments gives 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    try {
        const QString root = QString::fromLocal8Bit(argv[1]);
        // An empty text, a single byte, one just past the sample's line, and one with many
        // repeats.
        const int sizes[] = {0, 1, 60, 700};
        for (int n : sizes) {
            const QByteArray text = Sample(n);
            // One byte more than the text, as in the block target, so the empty text has a buffer
            // too.
            std::vector<uint8_t> block(static_cast<size_t>(n) + 1);
            const int32_t m = orvane::LzrwCompressChunk(reinterpret_cast<const uint8_t*>(text.constData()),
                                                        block.data(), n);
            Put(root + "/lzrw", QStringLiteral("block%1").arg(n), QByteArray(reinterpret_cast<const char*>(block.data()), m));
            // Takes the two low bytes of n, which come first on a little-endian machine, as the
            // LZH target expects: 700 is 0x02BC and gives BC 02. Sizes from 65536 up would not
            // fit.
            const QByteArray count(reinterpret_cast<const char*>(&n), 2);
            Put(root + "/lzh", QStringLiteral("stream%1").arg(n), count + Lzh(text));
            orvane::TMemoryStream source(text), packed;
            orvane::ZCompressStreamMax(source, packed);
            Put(root + "/zlib", QStringLiteral("stream%1").arg(n), packed.Data());
        }
        const QString temp = root + "/archive.tmp";
        QDir().mkpath(temp);
        // Goes through the modes by number, so cmStore and cmGZip must stay the ends of an
        // unbroken range.
        for (int mode = orvane::cmStore; mode <= orvane::cmGZip; ++mode) {
            const QString name = temp + QStringLiteral("/m%1.dat").arg(mode);
            orvane::TArchive archive;
            archive.New(name);
            archive.SetCompressMode(static_cast<uint8_t>(mode));
            orvane::TMemoryStream a(Sample(300)), b(QByteArray("x"));
            archive.AddFileStreamAndSave(temp, QStringLiteral("sub\\a.txt"), a);
            archive.AddFileStreamAndSave(temp, QStringLiteral("b.bin"), b);
            // The archive is closed before its file is read back as a whole.
            archive.Close();
            QFile f(name);
            f.open(QIODevice::ReadOnly);
            const QByteArray image = f.readAll();
            Put(root + "/archive", QStringLiteral("mode%1").arg(mode), image);
            Put(root + "/archive_files", QStringLiteral("mode%1").arg(mode), QByteArray(1, '\0') + image);
        }
        const QByteArray split = SplitArchive(temp, 100);
        Put(root + "/archive_files", QStringLiteral("split"), QByteArray(1, '\0') + split);
        // The joined parts are the same as in the seed above and complete; only the leading byte
        // differs.
        Put(root + "/archive_files", QStringLiteral("split-part2-missing"), QByteArray(1, '\2') + split);

        // The fast mode: a stored member for the stream decoder, block records for the block
        // decoder, each behind the member's size.
        for (int n : {0, 700, 40000}) {
            const QByteArray text = Sample(n);
            // All four bytes of n go in front, in the machine's own order.
            const QByteArray size(reinterpret_cast<const char*>(&n), 4);
            orvane::TMemoryStream source(text), stored;
            orvane::TCompressorFast().CompressStream(source, stored, n);
            Put(root + "/fast", QStringLiteral("stream%1").arg(n), size + stored.Data());
            // 64 bytes beyond the text, so that even the empty text has room for records.
            std::vector<uint8_t> records(static_cast<size_t>(n) + 64);
            const int32_t m = orvane::TCompressorFast().CompressBlock(
                reinterpret_cast<const uint8_t*>(text.constData()), records.data(), n, static_cast<int32_t>(records.size()));
            // A negative result counts as no bytes, because QByteArray takes a negative length as
            // a request to look for the closing NUL itself. The seed is then the size alone.
            Put(root + "/fast", QStringLiteral("block%1").arg(n),
                size + QByteArray(reinterpret_cast<const char*>(records.data()), std::max(m, 0)));
        }
        Put(root + "/tournament_file", QStringLiteral("small"), SmallTournamentFile(temp));
        for (const auto& [name, document] : WebDocuments()) {
            // Each document is written twice, since the target looks at the lowest bit of the
            // first byte: 0 leads to the XML reader, 1 to the item readers.
            Put(root + "/web_documents", name + QStringLiteral("-xml"), '\0' + document);
            Put(root + "/web_documents", name + QStringLiteral("-items"), '\1' + document);
        }
        SpreadsheetSeeds(root, temp);
        AnswerSeeds(root);
        ScoreSeeds(root);
        // Reached when all seeds are written; after an exception the work folder stays behind.
        QDir(temp).removeRecursively();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
