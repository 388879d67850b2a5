// Deliberately damaged payloads for the installer's refusal tests.
#pragma once

#include <string>
#include <vector>

struct ForgeKind {
    const char *name;
    const char *description;
};

// Every kind `mergepack forge` knows, for its usage text.
const std::vector<ForgeKind> &ForgeKinds();

// The inflated container image of the kind (for "notzlib" the bytes carried
// as they are); false for an unknown kind.
bool ForgeImage(const std::string &kind, std::vector<unsigned char> &image);

// The carried stream of the kind; false for an unknown kind.
bool ForgePayload(const std::string &kind, std::vector<unsigned char> &stream);
