// The column catalogues of lists and reports: for each column ID its captions on screen and in print,
// its widths and its alignment. The entry, match, withdrawal and player sets have ID spaces of their own.
#pragma once

#include "model/core/record.h"

#include <QString>

namespace orvane {

enum TColumnAlignment { caLeft = 0, caRight = 1, caCenter = 2 };

class TReportColumn : public TRecord {
public:
    explicit TReportColumn(TCollectionBase* collection) : TRecord(collection) {}
    int ColumnID = 0;
    int Width = 0;       // on screen, in pixels
    QString Caption;     // "\r" separates the lines of a multi-line header
    int Alignment = caLeft;
    int PrintWidth = 0;
    // The print caption, or the caption when none is set.
    QString PrintCaption() const { return FPrintCaption.isEmpty() ? Caption : FPrintCaption; }
    void SetPrintCaption(const QString& value) { FPrintCaption = value; }
    // Copies every value; the print caption as its reader gives it.
    void Assign(const TReportColumn& source);

private:
    QString FPrintCaption;
};

extern template class TCollection<TReportColumn>;
class TReportColumns : public TCollection<TReportColumn> {
public:
    using TCollection::TCollection;
    using TCollection::Add;
    TReportColumn* Add(int columnId, const QString& caption, const QString& printCaption, int alignment, int width,
                       int printWidth);
    // A new column assigned from the given one; none for none.
    TReportColumn* AddColumn(const TReportColumn* column);
    // Assigns the given column to the column at the index.
    void SetItem(int index, const TReportColumn& column) { GetItem(index)->Assign(column); }
    // The first column with that column ID; none for 0 or when there is none.
    TReportColumn* ItemByID(int columnId);

    // Each clears the collection, then adds its set in catalogue order.
    void InitEntryColumns();
    void InitMatchColumns();
    void InitWithdrawalColumns();
    void InitPlayerColumns();
};

class TReportColumnList : public TTypedList<TReportColumn> {
public:
    TReportColumn* GetEntryColumn(int index) const { return Get(index); }
    void SetEntryColumn(int index, TReportColumn* value) { Set(index, value); }
};

}  // namespace orvane
