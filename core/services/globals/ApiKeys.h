#pragma once
// The vocabularies of the automation API's library operations and transport functions, of the
// JSON object query and of plug-in property dependencies. Built before the library's other
// static initialisers; compared by identity of the interned text.
#include <vector>

#include "base/strings/ROString.h"

// The keys of the JSON arguments, options and results of the library operations, in definition order.
namespace ApiKeys
{
extern const ROString rosId;
extern const ROString rosName;
extern const ROString rosNotes;
extern const ROString rosDisplayName;
extern const ROString rosParent;
extern const ROString rosChild;
extern const ROString rosObject;
extern const ROString rosChildren;
extern const ROString rosType;
extern const ROString rosValue;
extern const ROString rosEnable;
extern const ROString rosProperty;
extern const ROString rosPlatform;
extern const ROString rosPlatforms;
extern const ROString rosReference;
extern const ROString rosCommand;
extern const ROString rosOperation;
extern const ROString rosSoundbank;
extern const ROString rosInclusions;
extern const ROString rosReturn;
extern const ROString rosClassId;
extern const ROString rosStateOrSwitch;
extern const ROString rosHadProjectOpen;
extern const ROString rosAutoAddToSourceControl;
extern const ROString rosFilter;
extern const ROString rosEvents;
extern const ROString rosStructures;
extern const ROString rosMedia;
extern const ROString rosCurveType;
extern const ROString rosPoints;
extern const ROString rosUse;
extern const ROString rosShape;
extern const ROString rosX;
extern const ROString rosY;
extern const ROString rosWidth;
extern const ROString rosHeight;
extern const ROString rosTimeFrom;
extern const ROString rosTimeTo;
extern const ROString rosNumPeaks;
extern const ROString rosGetCrossChannelPeaks;
extern const ROString rosPeaksArrayLength;
extern const ROString rosPeaksDataSize;
extern const ROString rosPeaksBinaryStrings;
extern const ROString rosNumChannels;
extern const ROString rosMaxAbsValue;
extern const ROString rosOnNameConflict;
extern const ROString rosOnUpgrade;
extern const ROString rosFail;
extern const ROString rosRename;
extern const ROString rosReplace;
extern const ROString rosAdd;
extern const ROString rosRemove;
extern const ROString rosMerge;
extern const ROString rosObjects;
extern const ROString rosChannel;
extern const ROString rosPath;
extern const ROString rosBypassSave;
extern const ROString rosEnabled;
extern const ROString rosMin;
extern const ROString rosMax;
extern const ROString rosHost;
extern const ROString rosAppName;
extern const ROString rosCommandPort;
extern const ROString rosNotificationPort;
extern const ROString rosViewName;
extern const ROString rosViewSyncGroup;
extern const ROString rosRect;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace ApiKeys

// The keys of the transport functions.
namespace TransportApiKeys
{
extern const ROString rosObject;
extern const ROString rosGameObject;
extern const ROString rosTransport;
extern const ROString rosAction;
extern const ROString rosList;
extern const ROString rosState;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace TransportApiKeys

// The action values of the transport functions.
namespace TransportApiActions
{
extern const ROString rosPlay;
extern const ROString rosStop;
extern const ROString rosPause;
extern const ROString rosPlayStop;
extern const ROString rosPlayDirectly;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace TransportApiActions

// The sources of an object query's "from" part.
namespace QuerySources
{
extern const ROString rosId;
extern const ROString rosPath;
extern const ROString rosName;
extern const ROString rosQuery;
extern const ROString rosSearch;
extern const ROString rosOfType;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace QuerySources

// The transforms of an object query.
namespace QueryTransforms
{
extern const ROString rosSelect;
extern const ROString rosDistinct;
extern const ROString rosRange;
extern const ROString rosWhere;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace QueryTransforms

// The conditions of "where".
namespace QueryConditions
{
extern const ROString rosNameContains;
extern const ROString rosNameMatches;
extern const ROString rosTypeIsIn;
extern const ROString rosCategoryIsIn;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace QueryConditions

// The navigations of "select".
namespace QueryNavigations
{
extern const ROString rosParent;
extern const ROString rosChildren;
extern const ROString rosAncestors;
extern const ROString rosDescendants;
extern const ROString rosReferencesTo;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace QueryNavigations

// The options of an object query.
namespace QueryOptions
{
extern const ROString rosReturn;
extern const ROString rosPlatform;
extern const ROString rosLanguage;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace QueryOptions

// The actions and context objects of plug-in property dependencies.
namespace DependencyWords
{
extern const ROString rosEnable;
extern const ROString rosShow;
extern const ROString rosSelf;
extern const ROString rosParent;
extern const ROString rosAssoc;
extern const ROString rosAssocParent;
// Every word, in definition order.
const std::vector<const ROString*>& GetAll();
} // namespace DependencyWords
