/* Header in a spaced directory whose text marks its inclusion. */
x_text
