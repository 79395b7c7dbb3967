/*
 * Checks an address in a single pass with a state machine: each character either moves the check
 * to its next state or ends it with false. The states before DomainStart read the local part, the
 * rest the domain, and an at sign outside quotes is the one way across. The two counters describe
 * the domain alone, and the verdict falls after the last character, so a text that stops too early
 * fails there.
 */
#include "model/reference/email_address.h"

namespace orvane {

namespace {

enum class TEmailState { Start, Atom, Quoted, Escaped, QuoteEnd, LocalDot, DomainStart, Label, Hyphen };

// Codes 33 to 255 except code 127 and the specials ( ) , . : ; < > [ \ ] @ and the double quote.
bool EmailIsAtomChar(char16_t c) {
    if (c < 33 || c > 255 || c == 127)
        return false;
    switch (c) {
    case u'(': case u')': case u',': case u'.': case u':': case u';': case u'<': case u'>':
    case u'[': case u'\\': case u']': case u'@': case u'"':
        return false;
    default:
        return true;
    }
}

bool EmailIsDomainChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

bool IsValidEmail(const QString& text) {
    using S = TEmailState;
    S state = S::Start;
    int labels = 1;
    int labelLength = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (state) {
        case S::Start:
        case S::LocalDot:
            if (EmailIsAtomChar(c))
                state = S::Atom;
            else if (c == u'"')
                state = S::Quoted;
            else
                return false;
            break;
        case S::Atom:
            if (c == u'@')
                state = S::DomainStart;
            else if (c == u'.')
                state = S::LocalDot;
            else if (!EmailIsAtomChar(c))
                return false;
            break;
        case S::Quoted:
            if (c == u'"')
                state = S::QuoteEnd;
            else if (c == u'\\')
                state = S::Escaped;
            else if (c > 255 || c == 13)
                return false;
            break;
        // Whatever follows the backslash is taken unchecked, so an escaped double quote does not
        // close the string.
        case S::Escaped:
            state = S::Quoted;
            break;
        case S::QuoteEnd:
            if (c == u'@')
                state = S::DomainStart;
            else if (c == u'.')
                state = S::LocalDot;
            else
                return false;
            break;
        // Needing a letter or digit here rules out empty labels (a@b..com) and labels that start
        // with a hyphen.
        case S::DomainStart:
            if (!EmailIsDomainChar(c))
                return false;
            state = S::Label;
            labelLength = 1;
            break;
        case S::Label:
            if (EmailIsDomainChar(c)) {
                ++labelLength;
            } else if (c == u'-') {
                state = S::Hyphen;
            } else if (c == u'.') {
                state = S::DomainStart;
                ++labels;
                labelLength = 0;
            } else {
                return false;
            }
            break;
        // Hyphens may repeat, but a full stop here fails, so no label ends in one.
        case S::Hyphen:
            if (EmailIsDomainChar(c))
                state = S::Label;  // not counted in the label's length
            else if (c != u'-')
                return false;
            break;
        }
    }
    return state == S::Label && labels >= 2 && labelLength >= 2;
}

}  // namespace orvane
