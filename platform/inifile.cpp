// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"

#include <QStringList>

#include <optional>

namespace {

// The section of keys outside any group, and how a group of that name is written.
const QString topLevelSection = QStringLiteral("General");
const QString escapedGeneral = QStringLiteral("%General");

int digitValue(char16_t ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Reads up to maxDigits digits of the base from text[from]; next is where reading stopped.
std::optional<char16_t> readCode(QStringView text, qsizetype from, int base, int maxDigits,
                                 qsizetype &next)
{
    uint code = 0;
    next = from;
    while (next < text.size() && next - from < maxDigits) {
        const int value = digitValue(text.at(next).unicode());
        if (value < 0 || value >= base)
            break;
        code = code * base + value;
        ++next;
    }
    if (next == from)
        return std::nullopt;
    return char16_t(code);
}

bool isPlainKeyChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar ch : key) {
        if (ch == u'/')
            result += '\\';
        else if (isPlainKeyChar(ch))
            result += char(ch.unicode());
        else if (ch.unicode() <= 0xff)
            result += '%' + QByteArray::number(ch.unicode(), 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(ch.unicode(), 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

// A key as QSettings keeps it: no empty parts between, before or after slashes.
QString normalizedKey(const QString &key)
{
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

QString unescapedKey(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\\') {
            result += u'/';
            continue;
        }
        if (ch == u'%') {
            // %XX for a Latin-1 character, %UXXXX for any other.
            const bool wide = i + 1 < text.size() && text.at(i + 1) == u'U';
            const int digits = wide ? 4 : 2;
            const qsizetype from = wide ? i + 2 : i + 1;
            qsizetype next = 0;
            const std::optional<char16_t> code = readCode(text, from, 16, digits, next);
            if (code && next - from == digits) {
                result += QChar(*code);
                i = next - 1;
                continue;
            }
        }
        result += ch;
    }
    return result;
}

bool loneSurrogate(const QString &text, qsizetype i)
{
    const QChar ch = text.at(i);
    if (ch.isLowSurrogate())
        return true;
    return ch.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate());
}

// QSettings' escaping, so that its own reader gets the same text back; non-ASCII text is
// written as UTF-8.
QByteArray escapedValue(const QString &text)
{
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfHex && digitValue(ch) >= 0) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1f || loneSurrogate(text, i)) {
                // No UTF-8 form of their own: QSettings' reader takes the code back.
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHex = true;
            } else if (ch < 0x80) {
                result += char(ch);
            } else {
                const qsizetype units = QChar::isHighSurrogate(ch) ? 2 : 1;
                result += text.mid(i, units).toUtf8();
                i += units - 1;
            }
        }
    }
    if (needsQuotes || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace())))
        result = '"' + result + '"';
    return result;
}

QByteArray valueText(const QVariant &value)
{
    QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                            : value.toString();
    // A leading '@' marks a typed value for QSettings; doubling it keeps the text as text.
    if (text.startsWith(u'@'))
        text.prepend(u'@');
    return escapedValue(text);
}

// The character of the escape whose letter is text[i]; i ends on its last character.
QChar escapedChar(QStringView text, qsizetype &i)
{
    const char16_t ch = text.at(i).unicode();
    switch (ch) {
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'v':
        return u'\v';
    default:
        break;
    }
    const bool hex = ch == 'x';
    qsizetype next = 0;
    if (const auto code = readCode(text, hex ? i + 1 : i, hex ? 16 : 8, hex ? 4 : 3, next)) {
        i = next - 1;
        return QChar(*code);
    }
    return QChar(ch);
}

// The text of a value: quoted parts kept as they are, unquoted white space at either end
// dropped, an unquoted ';' starting a comment, escapes decoded.
QString unescapedValue(QStringView text)
{
    QString result;
    qsizetype kept = 0; // the end of the text that counts; later unquoted blanks may go
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'"') {
            quoted = !quoted;
            kept = result.size();
        } else if (ch == u';' && !quoted) {
            break;
        } else if (ch == u'\\') {
            if (++i == text.size())
                break;
            result += escapedChar(text, i);
            kept = result.size();
        } else if (ch.isSpace() && !quoted) {
            if (!result.isEmpty())
                result += ch;
        } else {
            result += ch;
            kept = result.size();
        }
    }
    result.truncate(kept);
    if (result.startsWith(QStringLiteral("@@")))
        result.remove(0, 1);
    return result;
}

} // namespace

namespace IniFile {

QSettings::SettingsMap parse(const QByteArray &bytes)
{
    QSettings::SettingsMap map;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[') {
            const qsizetype end = line.indexOf(u']');
            const QStringView name = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            section = name == topLevelSection  ? QString()
                      : name == escapedGeneral ? topLevelSection
                                               : unescapedKey(name);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key =
            normalizedKey(section + u'/' + unescapedKey(line.left(equals).trimmed()));
        if (!key.isEmpty())
            map.insert(key, unescapedValue(line.mid(equals + 1)));
    }
    return map;
}

QByteArray format(const QSettings::SettingsMap &map)
{
    // Section name -> its lines, sections in name order with the top level first.
    QMap<QString, QByteArray> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section] += escapedKey(key) + '=' + valueText(it.value()) + '\n';
    }
    QByteArray result;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!result.isEmpty())
            result += '\n';
        const QString &section = it.key();
        result += '[' +
                  (section.isEmpty()            ? topLevelSection.toUtf8()
                   : section == topLevelSection ? escapedGeneral.toUtf8()
                                                : escapedKey(section)) +
                  "]\n";
        result += it.value();
    }
    return result;
}

} // namespace IniFile
