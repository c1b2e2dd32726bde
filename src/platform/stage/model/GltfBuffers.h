#pragma once

#include "platform/Failure.h"

#include <QByteArrayView>

#include <vector>

namespace tinygltf {
class Model;
}

namespace zelmora {

/// Reads the binary data of a parsed glTF file. tinygltf takes a file's offsets and counts on trust; this does not,
/// and throws a Failure for whatever lies out of bounds.
class GltfBuffers {
public:
    /// The elements of an accessor, whatever type they are stored in.
    struct Numbers {
        int width = 1;
        std::vector<float> values;

        std::size_t count() const { return values.size() / width; }
        const float* operator[](std::size_t element) const { return &values[element * width]; }
    };

    explicit GltfBuffers(const tinygltf::Model& model) : m_model(model) {}

    QByteArrayView view(int bufferView) const;
    /// The accessor must have at least one element, of at least `leastWidth` finite numbers.
    Numbers numbers(int accessor, int leastWidth) const;

private:
    const tinygltf::Model& m_model;
};

/// The entry that an index in a file refers to.
template <class Entry>
const Entry& referredTo(const std::vector<Entry>& entries, int index)
{
    if (index < 0 || std::size_t(index) >= entries.size())
        throw Failure("an index refers to nothing");
    return entries[index];
}

} // namespace zelmora
