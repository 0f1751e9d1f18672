#include "lytcall/Redaction.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace lytcall
{

namespace
{

constexpr size_t none = std::string::npos;

// Beyond ASCII, only the letters of Western European languages.
std::string InSmallLetters(std::string text)
{
    constexpr char leadOfLetters = '\xC3';
    bool isLed = false;
    for (char& c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (isLed && byte >= 0x80 && byte <= 0x9E && byte != 0x97)
            c = static_cast<char>(byte + 0x20);
        isLed = c == leadOfLetters;
        c = byte < 0x80 ? static_cast<char>(std::tolower(byte)) : c;
    }
    return text;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsAnyOf(std::string_view text, const std::vector<std::string_view>& words)
{
    return std::ranges::find(words, text) != words.end();
}

// Folders with a folder for each user; that of a share may end with a dollar sign.
bool HoldsUsers(std::string folder)
{
    if (folder.ends_with('$'))
        folder.pop_back();
    return IsAnyOf(folder, {"users", "documents and settings", "home", "homes", "profiles"});
}

// Between two separators.
std::string FolderBefore(const std::string& line, size_t separator)
{
    const size_t start = separator > 0 ? line.find_last_of("\\/", separator - 1) + 1 : 0;
    return line.substr(start, separator - start);
}

bool IsOfEverybody(const std::string& name)
{
    return IsAnyOf(name, {"", "public", "default", "default user", "all", "all users"});
}

std::string NameAt(const std::string& line, size_t start)
{
    const auto begin = line.begin() + static_cast<std::ptrdiff_t>(std::min(start, line.size()));
    std::string name(begin, std::find_if_not(begin, line.end(), IsPartOfName));
    name.erase(name.find_last_not_of('.') + 1);
    return name;
}

// A folder's name may hold blanks. At the end of a path the size of a file may follow it.
std::string FolderNameAt(const std::string& line, size_t start)
{
    std::string name = line.substr(start, line.find_first_of("\\/\"<>|:;,=*?[]", start) - start);
    if (name.ends_with(" size"))
        name.resize(name.size() - std::string_view(" size").size());
    name.erase(name.find_last_not_of(" .") + 1);
    return name;
}

// The names of a report, each with the word that replaces it. What is learnt is kept in small letters.
class Names
{
public:
    void LearnOwn(const ReportLines& lines)
    {
        static const struct
        {
            std::string_view label;
            const char* word;
        } labels[] = {{"USERNAME:", "USER"},
                      {"COMPUTERNAME:", "MACHINE"},
                      {"USERDOMAIN:", "DOMAIN"},
                      {"USERDNSDOMAIN:", "DOMAIN"}};
        for (const std::string& line : lines)
        {
            const auto label =
                std::ranges::find_if(labels, [&](const auto& each) { return line.starts_with(each.label); });
            if (label == std::end(labels))
                continue;
            const std::string name = InSmallLetters(line.substr(label->label.size()));
            // A second one is that of another report.
            if (std::ranges::find(m_names, label->word, &Name::word) == m_names.end())
                Note(name, label->word);
            else
                NoteNumbered(name, label->word);
        }
    }

    void Learn(const ReportLines& lines)
    {
        for (const std::string& line : lines)
        {
            const std::string small = InSmallLetters(line);
            LearnShapes(small);
            LearnServers(small);
            LearnFolders(small);
        }
        for (const std::string& line : lines)
            LearnDomains(InSmallLetters(line));
        // Of two names of which one begins the other, the longer one is looked for first.
        std::ranges::stable_sort(m_names, std::ranges::greater(), [](const Name& name) { return name.text.size(); });
    }

    std::string Replaced(const std::string& line) const
    {
        const std::string small = InSmallLetters(line);
        std::string replaced;
        for (size_t place = 0; place < line.size();)
        {
            const Name* name = NameThatStands(small, place);
            replaced += name != nullptr ? name->word : line.substr(place, 1);
            place += name != nullptr ? name->text.size() : 1;
        }
        return replaced;
    }

private:
    struct Name
    {
        std::string text;
        std::string word;
    };

    const Name* Find(const std::string& text) const
    {
        const auto found = std::ranges::find(m_names, text, &Name::text);
        return found != m_names.end() ? &*found : nullptr;
    }

    void Note(const std::string& text, const std::string& word)
    {
        if (!text.empty() && Find(text) == nullptr)
            m_names.push_back({text, word});
    }

    void NoteNumbered(const std::string& text, const std::string& word)
    {
        const auto isNumbered = [&](const Name& name)
        { return name.word != word && name.word.substr(0, name.word.find_first_of("0123456789")) == word; };
        Note(text, word + std::to_string(1 + std::ranges::count_if(m_names, isNumbered)));
    }

    void LearnShapes(const std::string& small)
    {
        // Four numbers are a version there.
        if (small.starts_with("lyt resolve version") || small.starts_with("office version"))
            return;
        for (size_t place = 0; place < small.size(); ++place)
        {
            if (place > 0 && IsLetterOrDigit(small[place - 1]))
                continue;
            const FoundShape shape = ShapeAt(small, place);
            if (shape.word == nullptr)
                continue;
            const std::string text = small.substr(place, shape.length);
            if (const size_t at = text.find('@'); at != none && text.find('.', at) != none)
                NoteNumbered(text.substr(at + 1), "DOMAIN");
            NoteNumbered(text, shape.word);
            place += shape.length - 1;
        }
    }

    // The whole name of a server begins with that of the machine. What follows is not a name when it is as short as "com".
    void NoteServer(const std::string& host)
    {
        constexpr size_t longestEnding = 4;
        const size_t dot = host.find('.');
        if (ShapeAt(host, 0).length == host.size())
            return;
        const bool hasDomain =
            dot != none && (host.find('.', dot + 1) != none || host.size() - dot - 1 > longestEnding);
        NoteNumbered(hasDomain ? host.substr(0, dot) : host, "SERVER");
        if (hasDomain)
            NoteNumbered(host.substr(dot + 1), "DOMAIN");
    }

    // \\SERVER, //SERVER, \\?\UNC\SERVER, SCHEME://USER:PASSWORD@SERVER, file:////SERVER
    void LearnServers(const std::string& small)
    {
        for (size_t place = 0; (place = small.find_first_of("\\/", place)) != none;)
        {
            const size_t start = place;
            while (place < small.size() && IsSeparator(small[place]))
                ++place;
            // Three of them, and two after a drive or inside a path, name no server.
            const size_t count = place - start;
            const char before = start > 0 ? small[start - 1] : ' ';
            const bool isScheme =
                before == ':' && start > 2 && IsLetterOrDigit(small[start - 2]) && IsLetterOrDigit(small[start - 3]);
            if (count >= 2 && count != 3 && (isScheme || !(IsPartOfName(before) || before == ':')))
                LearnServerAt(small, place);
        }
        constexpr std::string_view label = "  network printer: ";
        const size_t on = small.rfind(" on ");
        if (small.starts_with(label) && on != none && !IsSeparator(small[on + 4]))
            NoteServer(NameAt(small, on + 4));
    }

    void LearnServerAt(const std::string& small, size_t place)
    {
        for (const std::string_view prefix : {"?\\", "?/", ".\\", "unc\\", "unc/"})
            place += small.compare(place, prefix.size(), prefix) == 0 ? prefix.size() : 0;
        const std::string authority = small.substr(place, small.find_first_of("\\/ \"<>", place) - place);
        if (const size_t at = authority.rfind('@'); at != none && authority.find(':') < at)
        {
            Note(authority.substr(0, at), "CREDENTIALS");
            place += at + 1;
        }
        // A drive is not a server.
        if (const std::string host = NameAt(small, place); host.size() > 1 || small[place + host.size()] != ':')
            NoteServer(host);
    }

    void LearnFolders(const std::string& small)
    {
        for (size_t place = 0; (place = small.find_first_of("\\/", place)) != none; ++place)
        {
            const std::string name = FolderNameAt(small, place + 1);
            if (HoldsUsers(FolderBefore(small, place)) && !IsOfEverybody(name))
                NoteUser(name);
        }
    }

    // A user's folder has the domain in its name when another user has the same name.
    void NoteUser(const std::string& name)
    {
        const size_t dot = name.find('.');
        const Name* const known = Find(name.substr(0, dot));
        const bool hasDomain = dot != none && known != nullptr && known->word.starts_with("USER");
        const std::string domain = hasDomain ? name.substr(dot + 1, name.find('.', dot + 1) - dot - 1) : "";
        if (!hasDomain)
            NoteNumbered(name, "USER");
        else if (domain.find_first_not_of("0123456789") != none)
            NoteNumbered(domain, "DOMAIN");
    }

    // DOMAIN\USER
    void LearnDomains(const std::string& small)
    {
        for (size_t place = 0; (place = small.find('\\', place)) != none; ++place)
        {
            size_t start = place;
            while (start > 0 && IsPartOfName(small[start - 1]))
                --start;
            const Name* const user = NameThatStands(small, place + 1);
            const bool isInPath = start > 0 && (IsSeparator(small[start - 1]) || small[start - 1] == ':');
            if (start < place && user != nullptr && user->word.starts_with("USER") && !isInPath &&
                !HoldsUsers(FolderBefore(small, place)))
                NoteNumbered(small.substr(start, place - start), "DOMAIN");
        }
    }

    const Name* NameThatStands(const std::string& small, size_t place) const
    {
        if (place > 0 && IsLetterOrDigit(small[place - 1]))
            return nullptr;
        const auto name =
            std::ranges::find_if(m_names,
                                 [&](const Name& candidate)
                                 {
                                     const size_t end = place + candidate.text.size();
                                     return small.compare(place, candidate.text.size(), candidate.text) == 0 &&
                                            (end == small.size() || !IsLetterOrDigit(small[end]));
                                 });
        return name != m_names.end() ? &*name : nullptr;
    }

    std::vector<Name> m_names;
};

} // namespace

ReportLines Redacted(ReportLines lines, const ReportLines& told)
{
    // A machine may be its own domain.
    ReportLines all = lines;
    std::ranges::copy(told, std::back_inserter(all));
    Names names;
    names.LearnOwn(all);
    names.Learn(all);
    for (std::string& line : lines)
        line = names.Replaced(WithoutSecrets(line));
    return lines;
}

} // namespace lytcall
