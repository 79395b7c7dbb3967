// The open tournament file's settings rows as the windows read and write them: flags, whole numbers,
// texts, floats and multi-line memos by name, each reader with the default for a missing row. The
// file service hands them out while a file is open; the windows never reach the database for them.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class TFileSettings {
public:
    virtual ~TFileSettings() = default;
    virtual bool GetBool(const QString& Name, bool Default) = 0;
    virtual int GetInt(const QString& Name, int Default) = 0;
    virtual QString GetString(const QString& Name, const QString& Default) = 0;
    virtual double GetFloat(const QString& Name, double Default) = 0;
    virtual QStringList GetMemo(const QString& Name) = 0;
    virtual QString GetMemoFirstLine(const QString& Name) = 0;

    virtual void SetBool(const QString& Name, bool Value) = 0;
    virtual void SetInt(const QString& Name, int Value) = 0;
    virtual void SetString(const QString& Name, const QString& Value) = 0;
    virtual void SetFloat(const QString& Name, double Value) = 0;
    virtual void SetMemo(const QString& Name, const QStringList& Lines) = 0;
    // The text's lines as a memo (CR LF, a lone CR and a lone LF each end a line).
    virtual void SetMemoText(const QString& Name, const QString& Text) = 0;
};

// The page settings a draw view's sheet was printed with last.
struct TSheetPrintSettings {
    int Zoom = 100;
    bool FitToPage = false;
    bool Center = false;
    int Orientation = 0;
};

} // namespace orvane
