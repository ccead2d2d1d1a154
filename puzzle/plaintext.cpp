// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/plaintext.h"

#include <iterator>

namespace {

// Turns marked-up puzzle text into plain text in two passes: the first drops tags and makes line
// breaks into newlines, the second decodes character references in what is left, named ones
// through the table below. The order matters: "&lt;b&gt;" becomes "<b>" only once tags are gone,
// so it stays as text. A separate function puts an enumeration after a clue.
struct NamedCharacter
{
    const char *name;
    char16_t character;
};

constexpr NamedCharacter namedCharacters[] = {
    {"amp", u'&'},         {"lt", u'<'},         {"gt", u'>'},          {"quot", u'"'},
    {"apos", u'\''},       {"nbsp", u'\u00a0'},  {"ndash", u'\u2013'},  {"mdash", u'\u2014'},
    {"lsquo", u'\u2018'},  {"rsquo", u'\u2019'}, {"ldquo", u'\u201c'},  {"rdquo", u'\u201d'},
    {"hellip", u'\u2026'}, {"copy", u'\u00a9'},  {"eacute", u'\u00e9'}, {"deg", u'\u00b0'},
    {"frac12", u'\u00bd'},
};

// The character a reference's name (between '&' and ';') stands for; empty when it is none.
QString referenced(QStringView name)
{
    // "#x2019" skips two characters and reads base 16, "#8217" skips one and reads base 10; both
    // give U+2019.
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
        bool ok = false;
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogates and values past U+10FFFF are no characters; the empty answer makes
        // plainText keep the reference as written.
        if (!ok || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return {};
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    for (const NamedCharacter &named : namedCharacters) {
        if (name == QLatin1String(named.name))
            return QString(QChar(named.character));
    }
    return {};
}

bool isLineBreak(QStringView tag)
{
    tag = tag.trimmed();
    // Trimmed again after the slash goes, so that "br /" matches as well as "br/".
    if (tag.endsWith(u'/'))
        tag.chop(1);
    return tag.trimmed().compare(QLatin1String("br"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString plainText(const QString &marked)
{
    QString untagged;
    untagged.reserve(marked.size());
    // The next '>' is looked for once for all the '<' before it (-1: none is left), so that
    // a text of many '<' costs no more than its length.
    qsizetype nextClose = 0;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QChar ch = marked.at(i);
        if (ch == u'<' && nextClose >= 0 && nextClose <= i)
            nextClose = marked.indexOf(u'>', i + 1);
        const qsizetype close = ch == u'<' ? nextClose : -1;
        // A '<' that opens no tag ("a < b") is a character of the text.
        const bool tag = close > i + 1 && (marked.at(i + 1).isLetter() || marked.at(i + 1) == u'/');
        if (!tag) {
            untagged += ch;
            continue;
        }
        if (isLineBreak(QStringView(marked).sliced(i + 1, close - i - 1)))
            untagged += u'\n';
        // The loop's own step then moves past the '>'.
        i = close;
    }
    QString text;
    text.reserve(untagged.size());
    for (qsizetype i = 0; i < untagged.size(); ++i) {
        const QChar ch = untagged.at(i);
        // Names are short: only a near semicolon ends one.
        const qsizetype near = ch == u'&' ? QStringView(untagged)
                                                .sliced(i + 1)
                                                .first(qMin<qsizetype>(10, untagged.size() - i - 1))
                                                .indexOf(u';')
                                          : -1;
        // `near` counts from the character after the '&': for "&amp;" at 0 it is 3, so the
        // semicolon is at 4 and the name is the three characters between.
        const qsizetype semicolon = near < 0 ? -1 : i + 1 + near;
        if (semicolon > i + 1) {
            const QString character =
                referenced(QStringView(untagged).sliced(i + 1, semicolon - i - 1));
            if (!character.isEmpty()) {
                // What was decoded is not scanned again: "&amp;lt;" gives "&lt;", not "<".
                text += character;
                i = semicolon;
                continue;
            }
        }
        // An '&' that starts no known reference is kept alone, and the characters after it follow
        // in later rounds.
        text += ch;
    }
    return text.trimmed();
}

QString withEnumeration(const QString &clue, const QString &enumeration)
{
    // With "3,4" the clue "Sea bird" becomes "Sea bird (3,4)"; an empty clue becomes the bracket
    // alone, without a leading space.
    const QString bracketed = u'(' + enumeration.trimmed() + u')';
    if (enumeration.trimmed().isEmpty() || clue.endsWith(bracketed))
        return clue;
    return clue.isEmpty() ? bracketed : clue + u' ' + bracketed;
}
