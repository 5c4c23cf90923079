#pragma once

// Gives every object that the last load changed (an object sub-item of the project-load log
// flagged as modified) its change mark, so its work unit shows as modified. Nothing happens
// without a project-load log service; other sub-items are passed over.
void MarkLoadModifiedObjects();
