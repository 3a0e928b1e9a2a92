#pragma once
// Writes an object tree as scene JSON, in the format SceneLoader reads: ids
// numbered from 1 in tree order, references inside the tree by id.
#include "platform/core/Reflection.h"

namespace engine {

class SceneObject;

class SceneWriter {
public:
    static Json Dump(const SceneObject& root);
};

}  // namespace engine
