#include "model/reference/email_address.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(EmailAddress, SyntaxCheckFollowsAtomsQuotesAndDomainLabels) {
    struct TCase {
        QString Text;
        bool Valid;
    };
    const TCase cases[] = {
        {QStringLiteral("a@b.cd"), true},
        {QStringLiteral("a@b.c"), false},  // last label of one character
        {QStringLiteral("john.smith@mail.example.org"), true},
        {QStringLiteral("john..smith@example.org"), false},
        {QStringLiteral("a@example.b-c"), false},  // the letter after the hyphen is not counted
        {QStringLiteral("a@example.b-cd"), true},
        {QStringLiteral("a@ex--ample.org"), true},
        {QStringLiteral("a@-example.org"), false},
        {QStringLiteral("a@example-.org"), false},
        {QStringLiteral("\"a\\\" b\"@example.org"), true},
        {QStringLiteral("\"a\"x@example.org"), false},
        {QStringLiteral("\"a\r\"@example.org"), false},
        {QStringLiteral("\"a\".b@example.org"), true},
        {QString(), false},
        {QStringLiteral("a@b"), false},  // one label
        {QStringLiteral("a@b."), false},
        {QStringLiteral(".a@b.cd"), false},
        {QStringLiteral("a.@b.cd"), false},
        {QStringLiteral("a b@b.cd"), false},
        {QStringLiteral("ab@cd.ef@gh.ij"), false},
        {QString::fromUtf8("j\u00f6rg@example.org"), true},   // code 246 is an atom character
        {QString::fromUtf8("\u0142ukasz@example.org"), false},  // above code 255
        {QString::fromUtf8("\"\u0142\"@example.org"), false},   // also inside quotes
        {QString::fromUtf8("\"\\\u0142\"@example.org"), true},  // but it may be escaped
        {QStringLiteral("a@b.c\u00e9"), false},  // domains take ASCII letters and digits only
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsValidEmail(c.Text), c.Valid) << c.Text.toStdString();
}
