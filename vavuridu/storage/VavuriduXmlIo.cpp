/*
 * Moves profiles, the recent list and the XML catalogue between DOM elements and the model's items
 * and groups, using the xmlfile helpers for parsing, values and saving. Reading and writing a
 * profile's fields walk the same tables of element names and member pointers, so both directions
 * agree on names and fields. Each load function parses its whole file first and returns false
 * before touching a group or model when there is no document. Each save function builds a new
 * document in memory and hands it to xmlfile::write. Catalogue groups have to be read before
 * catalogue profiles, because a profile is attached to the groups it finds in the model.
 */
#include "vavuridu/storage/VavuriduXmlIo.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/storage/XmlFile.h"

namespace {

/// Numbers the profiles of XML catalogues, which store no ids, across every reading in the process.
int nextCatalogueProfileId = 0;

/// The profile field elements, in the order they are written, with the field each one holds.
struct TextField {
    // Names the child element; reading looks it up by this text, so a changed name makes files
    // saved earlier read as empty or 0.
    const char* element;
    // A pointer to a member, not to a value: it needs an item to act on, as in profile->*field, so
    // one table serves every profile.
    QString VavuriduItem::*field;
};
struct NumberField {
    const char* element;
    int VavuriduItem::*field;
};

// The fields are split over four tables because elements handled one by one, such as "AudioFormat"
// and "VideoCodecName", sit between them in the written order. Reading goes by name and does not
// depend on that order.
const TextField LeadingTexts[] = {{"FormatExt", &VavuriduItem::formatExt}, {"FormatName", &VavuriduItem::formatName}};
const NumberField VideoNumbers[] = {{"Width", &VavuriduItem::width},
                                    {"Height", &VavuriduItem::height},
                                    {"KeepOriFrameRate", &VavuriduItem::keepOriFrameRate},
                                    {"FrameRate", &VavuriduItem::frameRate},
                                    {"VideoBitRate", &VavuriduItem::videoBitRate},
                                    {"DisplayRatioWidth", &VavuriduItem::displayRatioWidth},
                                    {"DisplayRatioHeight", &VavuriduItem::displayRatioHeight}};
const NumberField AudioNumbers[] = {{"SampleRate", &VavuriduItem::sampleRate},
                                    {"AudioBitRate", &VavuriduItem::audioBitRate},
                                    {"Channel", &VavuriduItem::channel}};
const TextField TrailingTexts[] = {
    {"ExtraParam", &VavuriduItem::extraParam},       {"Resolutions", &VavuriduItem::resolutions},
    {"FrameRates", &VavuriduItem::frameRates},       {"VideoCodecs", &VavuriduItem::videoCodecs},
    {"VideoBitRates", &VavuriduItem::videoBitRates}, {"SampleRates", &VavuriduItem::sampleRates},
    {"Channels", &VavuriduItem::channels},           {"AudioCodecs", &VavuriduItem::audioCodecs},
    {"AudioBitRates", &VavuriduItem::audioBitRates}};

} // namespace

// Overwrites every field it handles, whether or not the element has a child for it: a profile
// without "Width" gets width 0, and one without "FormatExt" an empty text. The id is not read
// here, since user files store one and catalogues do not; the callers set it.
bool VavuriduXmlIo::readProfileFields(const QDomElement& element, const QString& iconDir, VavuriduItem* profile)
{
    using xmlfile::intValue;
    using xmlfile::value;
    profile->setNativeName(value(element, "ProfileName"));
    profile->setNativeDescription(value(element, "Description"));
    // The bare icon names are kept beside the full paths made below. writeProfileFields stores
    // these names, so the icon directory does not end up in the file and may differ at the next
    // reading.
    profile->profileIcon = value(element, "ProfileIcon");
    profile->profileIconLarge = value(element, "ProfileIconLarge");
    profile->setIcon(iconDir + "/" + profile->profileIcon);
    profile->setIconLarge(iconDir + "/" + profile->profileIconLarge);
    profile->setFlags(intValue(element, "Flags"));
    for (const auto& [name, field] : LeadingTexts)
        profile->*field = value(element, name);
    profile->audioFormat = intValue(element, "AudioFormat");
    profile->a3DOutput = intValue(element, "A3DOutput");
    profile->a3DDepth = intValue(element, "A3DDepth");
    // Exactly 1 means swapped; a missing element, 0 or 2 all read as false. Writing gives 1 or 0,
    // so the value survives a round trip.
    profile->a3DSwitchLR = intValue(element, "A3DSwitchLR") == 1;
    profile->videoCodecName = value(element, "VideoCodecName");
    for (const auto& [name, field] : VideoNumbers)
        profile->*field = intValue(element, name);
    profile->audioCodecName = value(element, "AudioCodecName");
    for (const auto& [name, field] : AudioNumbers)
        profile->*field = intValue(element, name);
    for (const auto& [name, field] : TrailingTexts)
        profile->*field = value(element, name);
    return true;
}

// Appends the fields as children of parent, in the order of the calls, and leaves existing
// children alone, so parent should hold no profile fields yet. Each new profile field needs an
// entry here and in readProfileFields, or one in a table, which covers both.
void VavuriduXmlIo::writeProfileFields(VavuriduItem* profile, QDomElement& parent, QDomDocument& document)
{
    using xmlfile::appendValue;
    appendValue(document, parent, "ProfileName", profile->nativeName());
    appendValue(document, parent, "ProfileIcon", profile->profileIcon);
    appendValue(document, parent, "ProfileIconLarge", profile->profileIconLarge);
    appendValue(document, parent, "Description", profile->nativeDescription());
    appendValue(document, parent, "Flags", profile->getFlags());
    for (const auto& [name, field] : LeadingTexts)
        appendValue(document, parent, name, profile->*field);
    appendValue(document, parent, "AudioFormat", profile->audioFormat);
    appendValue(document, parent, "A3DOutput", profile->a3DOutput);
    appendValue(document, parent, "A3DDepth", profile->a3DDepth);
    appendValue(document, parent, "A3DSwitchLR", profile->a3DSwitchLR ? 1 : 0);
    appendValue(document, parent, "VideoCodecName", profile->videoCodecName);
    for (const auto& [name, field] : VideoNumbers)
        appendValue(document, parent, name, profile->*field);
    appendValue(document, parent, "AudioCodecName", profile->audioCodecName);
    for (const auto& [name, field] : AudioNumbers)
        appendValue(document, parent, name, profile->*field);
    for (const auto& [name, field] : TrailingTexts)
        appendValue(document, parent, name, profile->*field);
}

// Adds to what the group already holds; nothing is cleared first. The position in the file becomes
// the sequence given to appendItem, so the third "Profile" element gets 2.
bool VavuriduXmlIo::loadUserFile(VavuriduUserGroup* userGroup, const QString& path, const QString& iconDir)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    const QList<QDomElement> profiles = xmlfile::elements(*document, "Profile");
    for (int i = 0; i < profiles.size(); ++i)
        readUserProfile(userGroup, profiles[i], iconDir, i);
    return true;
}

// Takes the id from the file, unlike readCatalogueProfile, which numbers profiles itself. A
// missing "Id" reads as 0.
bool VavuriduXmlIo::readUserProfile(VavuriduUserGroup* userGroup, const QDomElement& element, const QString& iconDir,
                                    int sequence)
{
    VavuriduModel* model = userGroup->model();
    const int id = xmlfile::intValue(element, "Id");
    // The group may have no model; the item then gets a null model and is not put into any cache,
    // but still joins the group.
    auto* profile = new VavuriduItem(model);
    profile->setProfileID(id);
    profile->setModel(model);
    // The fields are filled in before the item reaches the model and the group, so neither is
    // handed a half-read profile.
    readProfileFields(element, iconDir, profile);
    if (model)
        model->appendCachedItem(profile);
    userGroup->reserveProfileID(id);
    userGroup->appendItem(profile, sequence);
    return true;
}

// Writes the items in group order. As loadUserFile uses the position in the file as the sequence,
// that order is what the next reading passes on.
bool VavuriduXmlIo::saveUserFile(VavuriduUserGroup* userGroup, const QString& path)
{
    QDomDocument document;
    QDomElement root = document.createElement("UserProfileSet");
    document.appendChild(root);
    for (int i = 0; i < userGroup->itemCount(); ++i) {
        QDomElement element = document.createElement("Profile");
        // The element is a handle to a shared DOM node, so what the callee appends shows up here,
        // in the node that joins the root next.
        writeUserProfile(userGroup->item(i), element, document);
        root.appendChild(element);
    }
    return xmlfile::write(document, path);
}

void VavuriduXmlIo::writeUserProfile(VavuriduItem* profile, QDomElement& element, QDomDocument& document)
{
    xmlfile::appendValue(document, element, "Id", profile->profileID());
    writeProfileFields(profile, element, document);
}

bool VavuriduXmlIo::loadRecentFile(VavuriduRecentGroup* recentGroup, const QString& path)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    // Each entry goes to the front, so reading backwards keeps the file's order.
    const QList<QDomElement> entries = xmlfile::elements(*document, "Profile");
    // For a file with A, B, C the calls add C, then B, then A, which leaves A in front, as in the
    // file.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        readRecentEntry(recentGroup, *entry);
    return true;
}

bool VavuriduXmlIo::readRecentEntry(VavuriduRecentGroup* recentGroup, const QDomElement& element)
{
    recentGroup->addEntry(xmlfile::intValue(element, "GroupID"), xmlfile::intValue(element, "ProfileID"));
    return true;
}

bool VavuriduXmlIo::saveRecentFile(VavuriduRecentGroup* recentGroup, const QString& path)
{
    QDomDocument document;
    QDomElement root = document.createElement("RecentUsedProfileSet");
    document.appendChild(root);
    for (int i = 0; i < recentGroup->itemCount(); ++i) {
        // Both start at 0, which writeRecentEntry refuses as a group id, so an entry whose group
        // stays unset is left out of the file.
        int groupId = 0;
        int profileId = 0;
        recentGroup->entryAt(i, groupId, profileId);
        QDomElement element = document.createElement("Profile");
        // The element joins the root once it has been filled; a refused entry therefore leaves no
        // empty "Profile" behind, which would read back as group 0 and profile 0.
        if (writeRecentEntry(groupId, profileId, element, document))
            root.appendChild(element);
    }
    return xmlfile::write(document, path);
}

bool VavuriduXmlIo::writeRecentEntry(int groupId, int profileId, QDomElement& element, QDomDocument& document)
{
    // Just the group is checked. A profile id of 0 is valid, since the numbering of catalogue
    // profiles starts there.
    if (groupId < 1)
        return false;
    xmlfile::appendValue(document, element, "GroupID", groupId);
    xmlfile::appendValue(document, element, "ProfileID", profileId);
    return true;
}

bool VavuriduXmlIo::loadCatalogue(const QString& groupsPath, const QString& profilesPath, const QString& iconDir,
                                  VavuriduModel* model)
{
    // The order matters: readCatalogueProfile looks its groups up in the model. If the groups
    // cannot be read, the profiles are not tried; if the profiles cannot be read, the result is
    // false but the groups already added stay in the model.
    return readCatalogueGroups(groupsPath, iconDir, model) && readCatalogueProfiles(profilesPath, iconDir, model);
}

bool VavuriduXmlIo::readCatalogueGroups(const QString& path, const QString& iconDir, VavuriduModel* model)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    // A file that parses but has no such element still counts as read and gives true.
    for (const QDomElement& group : xmlfile::elements(*document, "ProfileGroup"))
        readCatalogueGroup(group, iconDir, model);
    return true;
}

bool VavuriduXmlIo::readCatalogueProfiles(const QString& path, const QString& iconDir, VavuriduModel* model)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    for (const QDomElement& profile : xmlfile::elements(*document, "Profile"))
        readCatalogueProfile(profile, iconDir, model);
    return true;
}

bool VavuriduXmlIo::readCatalogueGroup(const QDomElement& element, const QString& iconDir, VavuriduModel* model)
{
    auto* group = new VavuriduGroup(xmlfile::intValue(element, "GroupId"), xmlfile::value(element, "GroupName"), model);
    group->setModel(model);
    group->setIcon(iconDir + "/" + xmlfile::value(element, "GroupIcon"));
    // The group has to be known to the model by the end of this call, since the profiles refer to
    // it by its id alone.
    model->appendCachedGroup(group);
    model->rootGroup()->appendGroup(group, 0);
    return true;
}

bool VavuriduXmlIo::readCatalogueProfile(const QDomElement& element, const QString& iconDir, VavuriduModel* model)
{
    // Holds group ids separated by commas. Empty parts are dropped: "3,,7" gives 3 and 7, where an
    // empty part would otherwise turn into id 0 in toInt.
    const QStringList groupIds = xmlfile::value(element, "Groups").split(',', Qt::SkipEmptyParts);
    auto* profile = new VavuriduItem(model);
    // The number goes on from the last reading: a catalogue of three profiles takes 0, 1 and 2,
    // and reading it again gives 3, 4 and 5. Such an id therefore identifies a profile only within
    // this run of the program.
    profile->setProfileID(nextCatalogueProfileId++);
    profile->setModel(model);
    readProfileFields(element, iconDir, profile);
    model->appendCachedItem(profile);
    // One item is shared by all its groups, not copied for each. An id without a group is skipped,
    // and a profile left with no group is still in the model's cache.
    for (const QString& id : groupIds) {
        if (VavuriduGroup* group = model->groupByID(id.toInt()))
            group->appendItem(profile, 0);
    }
    return true;
}
