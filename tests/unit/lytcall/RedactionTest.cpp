// Reports without names: what is replaced, by which word, and that nothing is left in any line of a report.
#include "lytcall/Redaction.h"
#include "commandline/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using lytcall::ReportLines;

namespace
{

// Among the lines that tell the names of a machine.
std::string Redacted(const std::string& line)
{
    const ReportLines lines = {"PATH    :C:\\Users\\jsmith\\bin;\\\\depot\\tools", "COMPUTERNAME:DESK-7",
                               "USERNAME:jsmith", line};
    return lytcall::Redacted(lines).back();
}

ReportLines GoldenReport()
{
    std::ifstream file(LYT_SOURCE_FOLDER "/tests/windows/report/golden-report.txt");
    std::stringstream text;
    text << file.rdbuf();
    ReportLines lines = commandline::LinesOf(text.str());
    // What that machine has none of.
    for (const char* line :
         {"  Network Printer: Office on attic", "Error: File name or path not found: <folder>\\lyt.ini",
          "Directory '<folder>' does not exist!", "Cannot get printer information: <name>"})
        lines.emplace_back(line);
    return lines;
}

std::string WithAll(std::string text, const std::string& part, const std::string& by)
{
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size()))
        text.replace(at, part.size(), by);
    return text;
}

std::string InSmallLetters(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TEST(Redaction, ReplacesEachNameByTheSameWord)
{
    static const struct
    {
        const char* line;
        const char* redacted;
    } cases[] = {
        {"USERNAME:jsmith", "USERNAME:USER"},
        {"C:\\Users\\JSmith\\x", "C:\\Users\\USER\\x"},
        {"C:\\Users\\JSMITH~1\\x", "C:\\Users\\USER1\\x"},
        {"C:\\Users\\Public\\x", "C:\\Users\\Public\\x"},
        {"C:\\Documents and Settings\\All Users\\x", "C:\\Documents and Settings\\All Users\\x"},
        {"jsmithson and jsmith.", "jsmithson and USER."},
        {"jsmith_old on desk-7-new", "USER_old on MACHINE-new"},
        {"\\\\desk-7\\share", "\\\\MACHINE\\share"},
        {"\\\\depot\\a \\\\DEPOT\\b \\\\other\\c", "\\\\SERVER1\\a \\\\SERVER1\\b \\\\SERVER2\\c"},
        {"  Network Printer: Big on attic", "  Network Printer: Big on SERVER2"},
        {"C:\\\\twice", "C:\\\\twice"},
        {"", ""},
        // Folders of users
        {"C:\\Users\\Eva Maria Klein\\x, by EVA MARIA KLEIN", "C:\\Users\\USER1\\x, by USER1"},
        {"  C:\\Users\\Eva Klein Size: 3 Date: 1", "  C:\\Users\\USER1 Size: 3 Date: 1"},
        {"C:/Users/Eva Klein/x;C:/Users/max", "C:/Users/USER1/x;C:/Users/USER2"},
        {"\"C:\\Documents and Settings\\J\xC3\xBCrg\" of J\xC3\x9CRG",
         "\"C:\\Documents and Settings\\USER1\" of USER1"},
        {"\\\\depot\\profiles$\\eva\\x", "\\\\SERVER1\\profiles$\\USER1\\x"},
        {"C:\\Users\\jsmith.ACME.000\\x of acme", "C:\\Users\\USER.DOMAIN1.000\\x of DOMAIN1"},
        {"ACME\\jsmith of ACME", "DOMAIN1\\USER of DOMAIN1"},
        // Servers
        {"\\\\?\\UNC\\attic\\x", "\\\\?\\UNC\\SERVER2\\x"},
        {"\\\\?\\C:\\Users\\eva\\x", "\\\\?\\C:\\Users\\USER1\\x"},
        {"//attic/x and C:/a//b", "//SERVER2/x and C:/a//b"},
        {"file://attic/x file:///C:/x file:////loft/x", "file://SERVER2/x file:///C:/x file:////SERVER3/x"},
        {"\\\\attic.acme.example\\x of acme.example", "\\\\SERVER2.DOMAIN1\\x of DOMAIN1"},
        {"\\\\\\\\attic\\\\x", "\\\\\\\\SERVER2\\\\x"},
        {"https://eva:pa.ss@attic:8080/x", "https://CREDENTIALS@SERVER2:8080/x"},
        // Addresses
        {"mail eva.klein@acme.example.", "mail MAIL1."},
        {"IP_192.168.1.5 and 10.0.0.7:80", "IP_ADDRESS1 and ADDRESS2:80"},
        {"fe80::1ff:fe23:4567:890a at 12:30:45", "ADDRESS1 at 12:30:45"},
        {"00-1A-2b-3C-4D-5E 00:1A:2B:3C:4D:5F 001a.2b3c.4d5e", "HARDWARE1 HARDWARE2 HARDWARE3"},
        {"S-1-5-21-1004-2002-1001_Classes\\x", "SID1\\x"},
        {"Version 10.0.19045 16.0.1234.5 1.2.3.4.5", "Version 10.0.19045 16.0.1234.5 1.2.3.4.5"},
        {"LYT Resolve Version            : 2.3.0.1", "LYT Resolve Version            : 2.3.0.1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Redacted(c.line), c.redacted);
    }
}

TEST(Redaction, RemovesValuesThatAreSecretsByTheirNames)
{
    static const struct
    {
        const char* line;
        const char* redacted;
    } cases[] = {
        {"  LYTDOCUMENT\\Product/SerialNumber : 12 34", "  LYTDOCUMENT\\Product/SerialNumber : REMOVED"},
        {"  LYTDOCUMENT\\License : 4711", "  LYTDOCUMENT\\License : REMOVED"},
        {"  LYTDOCUMENT/RegisteredOwner                 : Somebody",
         "  LYTDOCUMENT/RegisteredOwner                 : REMOVED"},
        {"  Password=a b", "  Password=REMOVED"},
        {"  apikey          = 1", "  apikey          = REMOVED"},
        {"  Password=", "  Password="},
        {"Shell command <print> for <.pdf> files executes: <r.exe /license:12 /pass=\"a b\" \"%1\">",
         "Shell command <print> for <.pdf> files executes: <r.exe /license:REMOVED /pass=\"REMOVED\" \"%1\">"},
        {"  url=http://x.y?apikey=1&b=2", "  url=http://SERVER2?apikey=REMOVED&b=2"},
        {"  HKEY_CURRENT_USER\\Software : x", "  HKEY_CURRENT_USER\\Software : x"},
        {"  C:\\keys\\LytRes64.dll Size: 5 Date: 1", "  C:\\keys\\LytRes64.dll Size: 5 Date: 1"},
        {"Word 16.0 User Template Dir     : Cannot open registry key Software",
         "Word 16.0 User Template Dir     : Cannot open registry key Software"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Redacted(c.line), c.redacted);
    }
}

// A person, a machine and a domain in each place of a report that holds something of the machine, and after each line.
TEST(Redaction, LeavesNoNameInAnyLineOfAReport)
{
    const ReportLines planted = {"Eva Maria Klein",
                                 "DESK-7",
                                 "ACME",
                                 "acme.example",
                                 "ACME\\Eva Maria Klein",
                                 "desk-7.acme.example",
                                 "eva.klein@acme.example",
                                 "C:\\Users\\Eva Maria Klein\\x",
                                 "C:/Users/EVAMAR~1/x",
                                 "\\\\?\\UNC\\desk-7\\home\\Eva Maria Klein",
                                 "http://eva:klein@desk-7.acme.example/x"};
    ReportLines lines = {"COMPUTERNAME:DESK-7", "USERNAME:Eva Maria Klein"};
    for (const std::string& line : GoldenReport())
    {
        for (const std::string& text : planted)
        {
            lines.push_back(line + " " + text);
            std::string filled = line;
            for (const char* place :
                 {"<folder>", "<lower folder>", "<name>", "<locale>", "<Windows>", "LYT Printer", "attic"})
                filled = WithAll(filled, place, text);
            if (filled != line)
                lines.push_back(filled);
        }
    }
    ASSERT_GT(lines.size(), 1000U);
    for (const std::string& line : lytcall::Redacted(lines, {"USERDOMAIN:ACME"}))
    {
        for (const char* name : {"eva", "klein", "desk-7", "acme"})
            EXPECT_EQ(InSmallLetters(line).find(name), std::string::npos) << name << " in: " << line;
    }
}

// The words of a redacted report are names themselves.
TEST(Redaction, ChangesNothingTheSecondTime)
{
    const ReportLines once = lytcall::Redacted({"USERNAME:eva", "COMPUTERNAME:DESK-7", "\\\\depot.acme.example\\eva",
                                                "C:\\Users\\max\\x", "  Password=1", "eva@acme.example"});
    EXPECT_EQ(lytcall::Redacted(once), once);
}

TEST(Redaction, TakesAMachineForAMachineThoughItIsItsOwnDomain)
{
    EXPECT_EQ(lytcall::Redacted({"COMPUTERNAME:DESK-7"}, {"USERDOMAIN:DESK-7"}), ReportLines({"COMPUTERNAME:MACHINE"}));
}

TEST(Redaction, TellsTheUsersOfTwoReportsApart)
{
    EXPECT_EQ(lytcall::Redacted({"  - eva", "  + max"}, {"USERNAME:eva", "USERNAME:max"}),
              ReportLines({"  - USER", "  + USER1"}));
}
