#pragma once
// Settings shared by the spline builders.

// Which ends of two splines meet when they are joined.
enum class SplineConnectorType {
    LastConnectFirst = 0,   // this spline's last point meets the other's first
    FirstConnectFirst = 1,  // first meets first
    LastConnectLast = 2,    // last meets last
};

// Which faces a mesh builder makes: bit 1 the front faces, bit 2 the back faces.
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };

inline bool HasFrontFaces(NormalDirection d) { return (static_cast<int>(d) & 1) != 0; }
inline bool HasBackFaces(NormalDirection d) { return (static_cast<int>(d) & 2) != 0; }

// Kept with the mesh builders' settings; no builder reads it yet.
enum class PointDirectionType { PointDirection = 0, CaculateDirection = 1 };

// How the section builders (rectangle, road) will lay texture coordinates.
enum class SectionVerticeUvMode { VerticsPostion = 0, ControlPointPosition = 1, VerticsAndControlPointPosition = 2 };
