pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Zelmora

ViewFrame {
    id: root

    required property Stage view

    component ImageTexture: Texture {
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.stageTop }
            GradientStop { position: 0.45; color: Theme.stageMiddle }
            GradientStop { position: 1; color: Theme.stageBottom }
        }
    }
    StageSurface { anchors.fill: parent; stage: root.view }

    // Undoes the canvas's scale, so that the scene is drawn with as many pixels as the window has.
    View3D {
        width: Math.round(root.width * Theme.canvasScale)
        height: Math.round(root.height * Theme.canvasScale)
        scale: 1 / Theme.canvasScale
        transformOrigin: Item.TopLeft
        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
            tonemapMode: SceneEnvironment.TonemapModeNone
        }

        PerspectiveCamera {
            position: root.view.camera.position
            rotation: root.view.camera.rotation
            fieldOfView: root.view.camera.fieldOfView
            clipNear: 0.1
            clipFar: 20
        }
        ImageTexture { id: light; textureData: root.view.light }
        ImageTexture { id: figureTexture; textureData: root.view.figure.paint }
        ImageTexture { id: shadowTexture; textureData: root.view.shadow.darkness }
        CustomMaterial {
            id: partMaterial

            property TextureInput litBall: TextureInput { texture: light }

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "part.vert"
            fragmentShader: "part.frag"
        }
        Component {
            id: partModel

            Model {
                id: model

                required property StagePart modelData

                visible: modelData.active
                position: modelData.position
                rotation: modelData.rotation
                scale: modelData.scale
                geometry: PartGeometry { part: model.modelData }
                materials: [partMaterial]
            }
        }

        Node {
            id: floor
            y: root.view.floorHeight

            Node {
                visible: root.view.figure.active || root.view.rehearsing

                Repeater3D { model: root.view.figure.props; delegate: partModel }
                Repeater3D {
                    model: root.view.figure.body ? 1 : 0
                    delegate: Model {
                        geometry: PartGeometry { part: root.view.figure.body }
                        // The figure works its joints out itself, so they all hang on the floor.
                        skin: Skin {
                            inverseBindPoses: root.view.figure.jointMatrices
                            joints: Array(root.view.figure.jointCount).fill(floor)
                        }
                        materials: CustomMaterial {
                            property TextureInput litBall: TextureInput { texture: light }
                            property TextureInput paint: TextureInput { texture: figureTexture }

                            shadingMode: CustomMaterial.Unshaded
                            vertexShader: "figure.vert"
                            fragmentShader: "figure.frag"
                        }
                    }
                }
            }
            Node {
                visible: root.view.exhibit.active || root.view.rehearsing

                Repeater3D { model: root.view.exhibit.parts; delegate: partModel }
            }
            Model {
                readonly property real sideOfRectangle: 100

                source: "#Rectangle"
                position: root.view.shadow.centre
                eulerRotation.x: -90
                scale: Qt.vector3d(root.view.shadow.size.x / sideOfRectangle, root.view.shadow.size.z / sideOfRectangle, 1)
                materials: CustomMaterial {
                    property TextureInput darkness: TextureInput { texture: shadowTexture }

                    shadingMode: CustomMaterial.Unshaded
                    sourceBlend: CustomMaterial.One
                    destinationBlend: CustomMaterial.OneMinusSrcAlpha
                    vertexShader: "shadow.vert"
                    fragmentShader: "shadow.frag"
                }
            }
        }
    }
}
