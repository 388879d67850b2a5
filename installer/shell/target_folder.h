// The install folder: the writable base folder followed by "QTVN\tv\".
#pragma once

// Fills TargetFolder, creates every missing level and returns its length;
// 0 (TargetFolder empty) when the folder would not fit a path buffer.
int PrepareTargetFolder();
