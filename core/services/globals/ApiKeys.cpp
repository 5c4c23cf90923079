#include "core/services/globals/ApiKeys.h"

#include "core/services/constants/NameConstantInit.h"

namespace ApiKeys
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosId("id");
ZORRIN_NAME_CONSTANT_INIT const ROString rosName("name");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNotes("notes");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDisplayName("displayName");
ZORRIN_NAME_CONSTANT_INIT const ROString rosParent("parent");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChild("child");
ZORRIN_NAME_CONSTANT_INIT const ROString rosObject("object");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChildren("children");
ZORRIN_NAME_CONSTANT_INIT const ROString rosType("type");
ZORRIN_NAME_CONSTANT_INIT const ROString rosValue("value");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnable("enable");
ZORRIN_NAME_CONSTANT_INIT const ROString rosProperty("property");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlatform("platform");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlatforms("platforms");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReference("reference");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCommand("command");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOperation("operation");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSoundbank("soundbank");
ZORRIN_NAME_CONSTANT_INIT const ROString rosInclusions("inclusions");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReturn("return");
ZORRIN_NAME_CONSTANT_INIT const ROString rosClassId("classId");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStateOrSwitch("stateOrSwitch");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHadProjectOpen("hadProjectOpen");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAutoAddToSourceControl("autoAddToSourceControl");
ZORRIN_NAME_CONSTANT_INIT const ROString rosFilter("filter");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEvents("events");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStructures("structures");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMedia("media");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCurveType("curveType");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPoints("points");
ZORRIN_NAME_CONSTANT_INIT const ROString rosUse("use");
ZORRIN_NAME_CONSTANT_INIT const ROString rosShape("shape");
ZORRIN_NAME_CONSTANT_INIT const ROString rosX("x");
ZORRIN_NAME_CONSTANT_INIT const ROString rosY("y");
ZORRIN_NAME_CONSTANT_INIT const ROString rosWidth("width");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHeight("height");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTimeFrom("timeFrom");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTimeTo("timeTo");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNumPeaks("numPeaks");
ZORRIN_NAME_CONSTANT_INIT const ROString rosGetCrossChannelPeaks("getCrossChannelPeaks");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPeaksArrayLength("peaksArrayLength");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPeaksDataSize("peaksDataSize");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPeaksBinaryStrings("peaksBinaryStrings");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNumChannels("numChannels");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMaxAbsValue("maxAbsValue");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOnNameConflict("onNameConflict");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOnUpgrade("onUpgrade");
ZORRIN_NAME_CONSTANT_INIT const ROString rosFail("fail");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRename("rename");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReplace("replace");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAdd("add");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRemove("remove");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMerge("merge");
ZORRIN_NAME_CONSTANT_INIT const ROString rosObjects("objects");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChannel("channel");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPath("path");
ZORRIN_NAME_CONSTANT_INIT const ROString rosBypassSave("bypassSave");
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnabled("enabled");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMin("min");
ZORRIN_NAME_CONSTANT_INIT const ROString rosMax("max");
ZORRIN_NAME_CONSTANT_INIT const ROString rosHost("host");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAppName("appName");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCommandPort("commandPort");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNotificationPort("notificationPort");
ZORRIN_NAME_CONSTANT_INIT const ROString rosViewName("viewName");
ZORRIN_NAME_CONSTANT_INIT const ROString rosViewSyncGroup("viewSyncGroup");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRect("rect");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosId, &rosName, &rosNotes, &rosDisplayName, &rosParent, &rosChild, &rosObject, &rosChildren, &rosType, &rosValue, &rosEnable, &rosProperty, &rosPlatform, &rosPlatforms, &rosReference, &rosCommand, &rosOperation, &rosSoundbank, &rosInclusions, &rosReturn, &rosClassId, &rosStateOrSwitch, &rosHadProjectOpen, &rosAutoAddToSourceControl, &rosFilter, &rosEvents, &rosStructures, &rosMedia, &rosCurveType, &rosPoints, &rosUse, &rosShape, &rosX, &rosY, &rosWidth, &rosHeight, &rosTimeFrom, &rosTimeTo, &rosNumPeaks, &rosGetCrossChannelPeaks, &rosPeaksArrayLength, &rosPeaksDataSize, &rosPeaksBinaryStrings, &rosNumChannels, &rosMaxAbsValue, &rosOnNameConflict, &rosOnUpgrade, &rosFail, &rosRename, &rosReplace, &rosAdd, &rosRemove, &rosMerge, &rosObjects, &rosChannel, &rosPath, &rosBypassSave, &rosEnabled, &rosMin, &rosMax, &rosHost, &rosAppName, &rosCommandPort, &rosNotificationPort, &rosViewName, &rosViewSyncGroup, &rosRect};
    return s_all;
}
} // namespace ApiKeys

namespace TransportApiKeys
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosObject("object");
ZORRIN_NAME_CONSTANT_INIT const ROString rosGameObject("gameObject");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTransport("transport");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAction("action");
ZORRIN_NAME_CONSTANT_INIT const ROString rosList("list");
ZORRIN_NAME_CONSTANT_INIT const ROString rosState("state");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosObject, &rosGameObject, &rosTransport, &rosAction, &rosList, &rosState};
    return s_all;
}
} // namespace TransportApiKeys

namespace TransportApiActions
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlay("play");
ZORRIN_NAME_CONSTANT_INIT const ROString rosStop("stop");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPause("pause");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlayStop("playStop");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlayDirectly("playDirectly");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosPlay, &rosStop, &rosPause, &rosPlayStop, &rosPlayDirectly};
    return s_all;
}
} // namespace TransportApiActions

namespace QuerySources
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosId("id");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPath("path");
ZORRIN_NAME_CONSTANT_INIT const ROString rosName("name");
ZORRIN_NAME_CONSTANT_INIT const ROString rosQuery("query");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSearch("search");
ZORRIN_NAME_CONSTANT_INIT const ROString rosOfType("ofType");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosId, &rosPath, &rosName, &rosQuery, &rosSearch, &rosOfType};
    return s_all;
}
} // namespace QuerySources

namespace QueryTransforms
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosSelect("select");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDistinct("distinct");
ZORRIN_NAME_CONSTANT_INIT const ROString rosRange("range");
ZORRIN_NAME_CONSTANT_INIT const ROString rosWhere("where");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosSelect, &rosDistinct, &rosRange, &rosWhere};
    return s_all;
}
} // namespace QueryTransforms

namespace QueryConditions
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosNameContains("name:contains");
ZORRIN_NAME_CONSTANT_INIT const ROString rosNameMatches("name:matches");
ZORRIN_NAME_CONSTANT_INIT const ROString rosTypeIsIn("type:isIn");
ZORRIN_NAME_CONSTANT_INIT const ROString rosCategoryIsIn("category:isIn");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosNameContains, &rosNameMatches, &rosTypeIsIn, &rosCategoryIsIn};
    return s_all;
}
} // namespace QueryConditions

namespace QueryNavigations
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosParent("parent");
ZORRIN_NAME_CONSTANT_INIT const ROString rosChildren("children");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAncestors("ancestors");
ZORRIN_NAME_CONSTANT_INIT const ROString rosDescendants("descendants");
ZORRIN_NAME_CONSTANT_INIT const ROString rosReferencesTo("referencesTo");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosParent, &rosChildren, &rosAncestors, &rosDescendants, &rosReferencesTo};
    return s_all;
}
} // namespace QueryNavigations

namespace QueryOptions
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosReturn("return");
ZORRIN_NAME_CONSTANT_INIT const ROString rosPlatform("platform");
ZORRIN_NAME_CONSTANT_INIT const ROString rosLanguage("language");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosReturn, &rosPlatform, &rosLanguage};
    return s_all;
}
} // namespace QueryOptions

namespace DependencyWords
{
ZORRIN_NAME_CONSTANT_INIT const ROString rosEnable("Enable");
ZORRIN_NAME_CONSTANT_INIT const ROString rosShow("Show");
ZORRIN_NAME_CONSTANT_INIT const ROString rosSelf("Self");
ZORRIN_NAME_CONSTANT_INIT const ROString rosParent("Parent");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAssoc("Assoc");
ZORRIN_NAME_CONSTANT_INIT const ROString rosAssocParent("AssocParent");
const std::vector<const ROString*>& GetAll()
{
    static const std::vector<const ROString*> s_all = {&rosEnable, &rosShow, &rosSelf, &rosParent, &rosAssoc, &rosAssocParent};
    return s_all;
}
} // namespace DependencyWords
