// The guide's XML read with expat as it streams in: <channel id> with its
// <display-name>s, <programme channel start stop> with its <title>s, each
// at its place under <tv>; everything else is passed over.
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "guide_collector.h"
#include "guide_input.h"
#include "guide_time.h"
#include "programme_guide.h"

namespace tvdesk {

namespace {

enum class Element { Other, Channel, Programme };
enum class Text { None, DisplayName, Title };

// The state the expat handlers share through the user data pointer. The fields for a channel, a
// programme and a text are refilled as each such element opens and used when it closes, so only
// one of each is held at a time.
struct XmlReading {
    // Borrowed from ParserOwner, so that the handlers can stop the parser and ask for its line.
    XML_Parser parser = nullptr;
    GuideCollector collector;
    int depth = 0;
    bool sawRoot = false;
    std::string refusal;      // why the guide is refused, once the parser is stopped for it
    // Unlike a refusal, this keeps the guide: what was collected before the stop is still
    // finished, with a note.
    bool overChannels = false;
    Element element = Element::Other;
    Text text = Text::None;
    std::string textBytes;
    std::string channelId;
    std::vector<std::string> displayNames;
    std::string programmeChannel;
    bool programmeReadable = false;
    CollectedProgramme programme;
    bool haveTitle = false;
    bool titleIsChinese = false;
    bool textIsChinese = false;
};

// The parser, freed on every path.
struct ParserOwner {
    XML_Parser parser;
    ~ParserOwner()
    {
        if (parser)
            XML_ParserFree(parser);
    }
};

const char *Attribute(const XML_Char **attributes, const char *name)
{
    // Expat gives names and values in turn, ended by a null name, hence the step of two.
    for (std::size_t i = 0; attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], name) == 0)
            return attributes[i + 1];
    }
    return nullptr;
}

// Chinese: lang "zh" or one of its forms ("zh-CN", "zh-Hans", "zh_TW"), in
// any letter case.
bool IsChineseLanguage(const char *lang)
{
    if (!lang)
        return false;
    // The tests stop at the first mismatch, so a text shorter than two letters is not read past
    // its end. The third character then keeps out longer codes such as "zho".
    const bool zh = (lang[0] == 'z' || lang[0] == 'Z') && (lang[1] == 'h' || lang[1] == 'H');
    return zh && (lang[2] == '\0' || lang[2] == '-' || lang[2] == '_');
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A title or name as kept: control characters as spaces, trimmed, cut at
// kMostGuideTextBytes at a character's end.
std::string KeptText(std::string text, std::size_t &cuts)
{
    for (char &c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    if (text.size() > kMostGuideTextBytes) {
        std::size_t end = kMostGuideTextBytes;
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
        // character's first byte. If the bound falls on the third byte of a three-byte character,
        // `end` drops by two and the whole character goes.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
        ++cuts;
    }
    // Trimming comes after the cut, which may itself leave a space at the end. A text of spaces
    // alone becomes empty.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

void StartProgramme(XmlReading &reading, const XML_Char **attributes)
{
    reading.element = Element::Programme;
    // The last programme may have been moved out at its end tag, so each one starts from a fresh
    // value.
    reading.programme = CollectedProgramme{};
    reading.haveTitle = false;
    reading.titleIsChinese = false;
    const char *channel = Attribute(attributes, "channel");
    const char *start = Attribute(attributes, "start");
    const char *stop = Attribute(attributes, "stop");
    reading.programmeChannel = channel ? channel : "";
    reading.programme.hasStop = stop != nullptr;
    // ParseGuideTime fills in the times as this condition is worked out. A missing stop is
    // accepted, but one that cannot be read, or that is not later than the start, makes the whole
    // programme unreadable.
    reading.programmeReadable = channel && start && ParseGuideTime(start, reading.programme.start) &&
                                (!stop || (ParseGuideTime(stop, reading.programme.stop) &&
                                           reading.programme.stop.utc > reading.programme.start.utc));
}

void XMLCALL OnStart(void *data, const XML_Char *name, const XML_Char **attributes)
{
    XmlReading &reading = *static_cast<XmlReading *>(data);
    ++reading.depth;
    // Depth counts open elements: 1 is the root, 2 a channel or programme, 3 its display-name or
    // title. Deeper elements only change the count, so a <title> nested further down is not
    // mistaken for the programme's own.
    if (reading.depth == 1) {
        if (std::strcmp(name, "tv") != 0) {
            reading.refusal = std::string("the root element is <") + name + ">, not <tv>";
            XML_StopParser(reading.parser, XML_FALSE);
        }
        // Set for a wrong root as well; ReadProgrammeGuide looks at the refusal first, so that
        // message wins.
        reading.sawRoot = true;
    } else if (reading.depth == 2) {
        reading.element = Element::Other;
        if (std::strcmp(name, "channel") == 0) {
            reading.element = Element::Channel;
            const char *id = Attribute(attributes, "id");
            reading.channelId = id ? id : "";
            reading.displayNames.clear();
        } else if (std::strcmp(name, "programme") == 0) {
            StartProgramme(reading, attributes);
        }
    } else if (reading.depth == 3) {
        // Cleared for every child, so that the text of a <desc>, say, is not gathered.
        reading.text = Text::None;
        reading.textBytes.clear();
        if (reading.element == Element::Channel && std::strcmp(name, "display-name") == 0) {
            reading.text = Text::DisplayName;
        } else if (reading.element == Element::Programme && std::strcmp(name, "title") == 0) {
            reading.text = Text::Title;
            reading.textIsChinese = IsChineseLanguage(Attribute(attributes, "lang"));
        }
    }
}

void EndText(XmlReading &reading)
{
    if (reading.text == Text::DisplayName) {
        // Names past kMostDisplayNames are dropped without being counted as cut.
        if (reading.displayNames.size() < kMostDisplayNames)
            reading.displayNames.push_back(KeptText(std::move(reading.textBytes), reading.collector.textsCut));
    } else if (reading.text == Text::Title) {
        // The first Chinese title, else the first.
        if (!reading.haveTitle || (reading.textIsChinese && !reading.titleIsChinese)) {
            // With an English title, then a Chinese one, then another Chinese one, the second is
            // kept: a Chinese title replaces only one that is not. Titles passed over do not add
            // to `textsCut`.
            reading.programme.title = KeptText(std::move(reading.textBytes), reading.collector.textsCut);
            reading.haveTitle = true;
            reading.titleIsChinese = reading.textIsChinese;
        }
    }
    reading.text = Text::None;
    // The bytes may have been moved from, so they are brought back to a known empty state.
    reading.textBytes.clear();
}

void EndElement(XmlReading &reading)
{
    if (reading.element == Element::Channel) {
        // A channel is declared at its end tag because its display-names arrive as children, after
        // the id.
        if (!DeclareChannel(reading.collector, reading.channelId, reading.displayNames)) {
            reading.overChannels = true;
            XML_StopParser(reading.parser, XML_FALSE);
        }
    } else if (reading.element == Element::Programme) {
        if (reading.programmeReadable)
            CollectProgramme(reading.collector, reading.programmeChannel, std::move(reading.programme));
        else
            ++reading.collector.unreadable;
    }
    reading.element = Element::Other;
}

void XMLCALL OnEnd(void *data, const XML_Char *)
{
    XmlReading &reading = *static_cast<XmlReading *>(data);
    // The depth is still that of the element being closed, so it is lowered only after the text or
    // element has been handled.
    if (reading.depth == 3)
        EndText(reading);
    else if (reading.depth == 2)
        EndElement(reading);
    --reading.depth;
}

// Text of a title or name only, leading spaces left out, a few bytes past
// the bound kept so that a cut is seen.
void XMLCALL OnText(void *data, const XML_Char *text, int length)
{
    XmlReading &reading = *static_cast<XmlReading *>(data);
    // Text inside a child of the title is skipped, yet the title goes on after it: "News <b>at</b>
    // ten" keeps "News " and " ten".
    if (reading.text == Text::None || reading.depth != 3)
        return;
    std::size_t at = 0;
    const std::size_t size = static_cast<std::size_t>(length);
    // Expat may deliver one text in several pieces, so leading spaces are dropped only until
    // something has been kept; later pieces keep theirs.
    if (reading.textBytes.empty()) {
        while (at < size && IsSpace(text[at]))
            ++at;
    }
    // At most four bytes past the bound are stored, however long the text is. With one byte past
    // it already held, the room is 3; with four, it is 0. KeptText sees the excess and cuts back
    // to a whole character.
    const std::size_t room = kMostGuideTextBytes + 4 - std::min(reading.textBytes.size(), kMostGuideTextBytes + 4);
    reading.textBytes.append(text + at, std::min(size - at, room));
}

// No entity is declared in a guide: refusing every declaration keeps any
// expansion (and any external entity) out, so only XML's own entities and
// character references are read.
void XMLCALL OnEntityDeclaration(void *data, const XML_Char *, int, const XML_Char *, int, const XML_Char *,
                                 const XML_Char *, const XML_Char *, const XML_Char *)
{
    XmlReading &reading = *static_cast<XmlReading *>(data);
    reading.refusal = "the guide declares an entity (line " +
                      std::to_string(XML_GetCurrentLineNumber(reading.parser)) + "), which is not read";
    XML_StopParser(reading.parser, XML_FALSE);
}

std::string ParserPlace(XML_Parser parser)
{
    // Expat counts lines from 1 but columns from 0, and both are shown as they come.
    return "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser));
}

}  // namespace

// Streams the source through expat into the collector, then builds the guide from what was
// collected. Only a refusal, a missing root or a lack of memory gives an error; a guide that
// breaks off later is still returned, with `damage` saying where or why.
ProgrammeGuideRead ReadProgrammeGuide(const GuideByteSource &source, const std::vector<WantedChannel> &wanted,
                                      std::int64_t nowUtc)
{
    ProgrammeGuideRead read;
    XmlReading reading;
    reading.collector = StartCollecting(wanted, nowUtc);
    ParserOwner owner{XML_ParserCreate(nullptr)};
    if (!owner.parser) {
        read.error = "no memory for the XML parser";
        return read;
    }
    reading.parser = owner.parser;
    XML_SetUserData(owner.parser, &reading);
    XML_SetElementHandler(owner.parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(owner.parser, OnText);
    XML_SetEntityDeclHandler(owner.parser, OnEntityDeclaration);
    XML_SetParamEntityParsing(owner.parser, XML_PARAM_ENTITY_PARSING_NEVER);

    std::string damage;
    const GuideInputResult input =
        ForEachXmlChunk(source, kMostGuideXmlBytes, [&](const char *bytes, std::size_t size) {
            // The size fits an int because ForEachXmlChunk hands on at most 64 KiB at a time.
            if (XML_Parse(owner.parser, bytes, static_cast<int>(size), XML_FALSE) == XML_STATUS_OK)
                return true;
            // XML_ERROR_ABORTED means that a handler stopped the parser itself. That is told by
            // `refusal` or `overChannels` and is not damage to the XML.
            if (XML_GetErrorCode(owner.parser) != XML_ERROR_ABORTED)
                damage = ParserPlace(owner.parser) + ": " + XML_ErrorString(XML_GetErrorCode(owner.parser));
            return false;
        });
    // The empty last call tells expat that the document is over, which brings out elements left
    // open. It is made only after a Whole reading: text cut at the bound would otherwise be
    // reported as damaged.
    if (input.end == GuideInputEnd::Whole && XML_Parse(owner.parser, nullptr, 0, XML_TRUE) != XML_STATUS_OK &&
        XML_GetErrorCode(owner.parser) != XML_ERROR_ABORTED)
        damage = ParserPlace(owner.parser) + ": " + XML_ErrorString(XML_GetErrorCode(owner.parser));
    if (input.end == GuideInputEnd::Failed)
        damage = input.failure;

    if (!reading.refusal.empty()) {
        read.error = reading.refusal;
        return read;
    }
    // No start tag was met at all, as with an empty source or one that is not XML; the parser's
    // message, if there is one, is added in brackets.
    if (!reading.sawRoot) {
        read.error = "not an XMLTV guide" + (damage.empty() ? std::string() : " (" + damage + ")");
        return read;
    }
    // Channels and programmes are collected at their end tags, so one that was cut off halfway is
    // not among them.
    read.ok = true;
    read.guide = FinishGuide(reading.collector);
    read.guide.damage = damage;
    // Shifting right by 20 turns bytes into MiB.
    if (input.end == GuideInputEnd::OverBound)
        read.guide.notes.push_back("the guide is larger than " + std::to_string(kMostGuideXmlBytes >> 20) +
                                   " MiB of XML: the rest was not read");
    if (reading.overChannels)
        read.guide.notes.push_back("the guide has more than " + std::to_string(kMostGuideChannels) +
                                   " channels: the rest was not read");
    return read;
}

ProgrammeGuideRead ReadProgrammeGuideBytes(std::string_view bytes, const std::vector<WantedChannel> &wanted,
                                           std::int64_t nowUtc)
{
    std::size_t at = 0;
    const GuideByteSource source = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
        // A view of 100000 bytes read into a 65536-byte buffer gives 65536, then 34464, then 0,
        // which the reader takes as the end.
        const std::size_t count = std::min(size, bytes.size() - at);
        if (count > 0)
            std::memcpy(buffer, bytes.data() + at, count);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
    };
    return ReadProgrammeGuide(source, wanted, nowUtc);
}

}  // namespace tvdesk
