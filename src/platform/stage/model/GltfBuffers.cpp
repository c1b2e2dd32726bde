/*
 * Turns the accessors of a glTF model into plain floats. numbers() finds the accessor's bytes
 * through view(), picks a reader for the stored type and copies element by element, so that
 * interleaved and packed data come out alike. Each index and range is checked before a byte is
 * read, and a mismatch ends in a Failure instead of a partial result.
 */
#include "platform/stage/model/GltfBuffers.h"

#include <QtEndian>

#include <tiny_gltf.h>

#include <cmath>
#include <limits>

namespace zelmora {

namespace {

template <class Stored>
float read(const char* place, bool normalised)
{
    // glTF stores its numbers little-endian. A normalised integer is divided by the largest value
    // of its type, so an unsigned byte of 51 becomes 51 / 255 = 0.2; a float ignores the flag.
    const auto value = float(qFromLittleEndian<Stored>(place));
    return normalised && std::is_integral_v<Stored> ? value / float(std::numeric_limits<Stored>::max()) : value;
}

auto readerOf(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return &read<qint8>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return &read<quint8>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return &read<qint16>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return &read<quint16>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return &read<quint32>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return &read<float>;
    default:
        throw Failure("an accessor has an unknown type");
    }
}

} // namespace

QByteArrayView GltfBuffers::view(int bufferView) const
{
    const tinygltf::BufferView& view = referredTo(m_model.bufferViews, bufferView);
    const std::vector<unsigned char>& buffer = referredTo(m_model.buffers, view.buffer).data;
    // Subtracting, once the offset is known to fit, avoids the overflow that adding a huge offset
    // and length could cause.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw Failure("a buffer view reaches beyond its buffer");
    return {buffer.data() + view.byteOffset, qsizetype(view.byteLength)};
}

GltfBuffers::Numbers GltfBuffers::numbers(int accessor, int leastWidth) const
{
    const tinygltf::Accessor& layout = referredTo(m_model.accessors, accessor);
    const QByteArrayView bytes = view(layout.bufferView);
    const auto readNumber = readerOf(layout.componentType);
    const int width = tinygltf::GetNumComponentsInType(layout.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    // The unchecked index is fine here only because view() has already refused a bad one.
    const int stride = layout.ByteStride(m_model.bufferViews[layout.bufferView]);
    if (width < leastWidth || stride <= 0 || layout.count == 0 || layout.sparse.isSparse)
        throw Failure("an accessor does not hold what it is used for");

    // The first two comparisons keep the third from overflowing.
    const auto size = std::size_t(bytes.size());
    // The last element needs only its own bytes, not a whole stride: two elements of three floats
    // at a stride of 32 need 32 + 12 = 44 bytes, not 64.
    if (layout.byteOffset > size || layout.count > size
        || layout.byteOffset + (layout.count - 1) * stride + width * numberSize > size)
        throw Failure("an accessor reaches beyond its buffer view");

    Numbers numbers{width, std::vector<float>(layout.count * width)};
    float* number = numbers.values.data();
    for (std::size_t element = 0; element < layout.count; ++element) {
        const char* start = bytes.data() + layout.byteOffset + element * stride;
        for (int component = 0; component < width; ++component, ++number) {
            *number = readNumber(start + component * numberSize, layout.normalized);
            // Only stored floats can fail this. Whoever uses the numbers may rely on it, as
            // comparisons with NaN would slip through later range checks.
            if (!std::isfinite(*number))
                throw Failure("an accessor holds something that is no number");
        }
    }
    return numbers;
}

} // namespace zelmora
