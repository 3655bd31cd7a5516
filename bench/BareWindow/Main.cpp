// The least that a window of ours can be: the program's surface format, one small shader and one picture, drawn
// once. What it takes to show its first frame and what it holds resident are what the platform and its GL cost
// before any of the table's work.

#include "Ui/Render/Renderer.h"

#include <QGuiApplication>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWindow>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// Maps the corners from clip space to texture space: -1 becomes 0 and 1 becomes 1, so the picture
// fills the window.
constexpr auto VertexSource = "#version 300 es\n"
                              "in vec2 corner;\n"
                              "out vec2 place;\n"
                              "void main() { place = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }\n";
constexpr auto FragmentSource = "#version 300 es\n"
                                "precision highp float;\n"
                                "uniform sampler2D picture;\n"
                                "in vec2 place;\n"
                                "out vec4 colour;\n"
                                "void main() { colour = texture(picture, place); }\n";

class BareWindow final : public QOpenGLWindow {
    void initializeGL() override {
        auto& gl = *context()->extraFunctions();
        program_.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexSource);
        program_.addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentSource);
        // The location takes effect only at linking, so it is bound first; the vertex array below
        // feeds attribute 0.
        program_.bindAttributeLocation("corner", 0);
        if (!program_.link()) qFatal("%s", qPrintable(program_.log()));

        constexpr int Side = 256;
        // On a little-endian machine the bytes lie as 3c 5a 2f ff, which GL_RGBA reads as red 60,
        // green 90, blue 47, opaque.
        const std::vector<GLuint> pixels(Side * Side, 0xff2f5a3cu);
        gl.glGenTextures(1, &texture_);
        gl.glBindTexture(GL_TEXTURE_2D, texture_);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The default filter wants mipmaps, and with level 0 alone the texture would be incomplete
        // and not sample the picture.
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

        // In strip order: bottom left, bottom right, top left, top right, so four vertices make
        // the two triangles.
        constexpr GLfloat Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        gl.glGenVertexArrays(1, &vertexArray_);
        // Bound before the attribute is set up, so that it records the buffer and layout and
        // painting need only bind it again.
        gl.glBindVertexArray(vertexArray_);
        gl.glGenBuffers(1, &buffer_);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        gl.glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    void paintGL() override {
        auto& gl = *context()->extraFunctions();
        // The sampler is never set and so reads unit 0, where initializeGL left the texture bound.
        program_.bind();
        gl.glBindVertexArray(vertexArray_);
        gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    QOpenGLShaderProgram program_;
    GLuint texture_ = 0, vertexArray_ = 0, buffer_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // Set before the window is constructed, since a QOpenGLWindow takes the default format at that
    // point.
    QSurfaceFormat::setDefaultFormat(burraco::ui::Renderer::Format());
    BareWindow window;
    window.resize(430, 932);
    // The line goes out after the first buffer swap, and once only. LaunchedTable::Await looks for
    // this text and needs the newline to accept it.
    QObject::connect(
        &window, &QOpenGLWindow::frameSwapped, &window,
        [] {
            std::fprintf(stderr, "first frame\n");
            std::fflush(stderr);
        },
        Qt::SingleShotConnection);
    window.show();
    return application.exec();
}
