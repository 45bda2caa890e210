// Member fragment of MainComponent (included inside the class): the binder that gives the controls their
// pictures the first time they are on screen. Declared last, so destroyed first: it stops listening to
// the controls before any of them goes.

PictureBinder pictureBinder;
