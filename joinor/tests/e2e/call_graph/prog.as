; The compiled stack: _main calls _f and _g, _f calls _h; _isr, a second root, calls _h
; too. Sizes are local block, argument block. The block symbols ??<function> (locals)
; and ?<function> (arguments) are used by the code and defined by the linker.
	processor	Q14A
	global	_main,_f,_g,_h,_isr,_unused
	global	??_main,??_f,?_f,??_g,?_g,??_h,?_h,??_isr
	fnconf	cstack,??,?
	fnsize	_main,2,0
	fnsize	_f,3,2
	fnsize	_g,1,4
	fnsize	_h,2,1
	fnsize	_isr,2,0
	fnsize	_unused,1,0
	fncall	_main,_f
	fncall	_main,_g
	fncall	_f,_h
	fncall	_isr,_h
	fnroot	_main
	fnroot	_isr
	psect	cstack,class=BANK0,space=1
	psect	text,class=CODE,delta=2
_main:	movwf	??_main
	movwf	?_f
	movwf	??_f
	movwf	?_g
	movwf	??_g
_f:	movwf	?_h
	movwf	??_h
_g:
_h:
_isr:	movwf	??_isr
_unused:
	return
	end	_main
